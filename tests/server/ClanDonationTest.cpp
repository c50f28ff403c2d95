/*
 * Runs clan donations on a server between two members of one clan: a request becomes a chat line,
 * and a gift names that line's id and moves one cannon piece. The fixture founds the clan, lets
 * the giver join and moves the world clock on before a test begins. The effects are then read from
 * accounts, chat lines and notices. The score formula is checked apart, without a server.
 */
#include "engine/core/strings/Strings.h"
#include "rules/Donations.h"
#include "server/lobby/requests/ClanDonations.h"
#include "server/records/ClanRecords.h"
#include "tests/server/ServerTest.h"

namespace {

using namespace Server;

constexpr int Hour = 3600;

/// Two members of one clan, an hour after they joined: the asker has a built ship, the giver its cannon parts.
class ClanDonations : public ServerTest {
protected:
    // The order matters: GiveParts matches on the ship, so that must be known first, and the clan
    // must exist before the giver applies. The jump at the end carries both past the wait that a
    // new member has before he may ask.
    ClanDonations() {
        asker = LogIn("asker");
        giver = LogIn("giver");
        ship = asker.Record().nowship();
        server->Players().Edit(asker.Id, [](Account& account) { account.mutable_player()->set_gem(1000); });
        const auto created = asker.Main->Ask(Make<Msg::CreateClanR>(
            R"(name: "Pequod" region: "{}" condition: 1 requireScoreIdx: 1 icon: 3)", asker.Record().region()));
        EXPECT_EQ(created.rlt(), Msg::CreateClanA::Success);
        giver.Main->Ask(Make<Msg::ApplyJoinClanR>(R"(clanTag: "{}")", asker.Record().clantag()));
        GiveParts(giver.Id, 3);
        Options().TimeOffsetSeconds += Hour + 1;
    }

    // Sets the count rather than adding to it. A player without that ship is left unchanged with
    // no error, so the giver must own the same ship as the asker.
    void GiveParts(PlayerId player, int count) {
        server->Players().Edit(player, [&](Account& account) {
            for (Msg::Ship& owned : *account.mutable_ships()) {
                if (owned.cfgid() == ship) {
                    owned.set_cannonpices(count);
                }
            }
        });
    }

    // Returns -1 when the player lacks the ship, which keeps that apart from owning it with 0
    // parts.
    int CannonParts(PlayerId player) {
        for (const Msg::Ship& owned : server->Players().Find(player)->ships()) {
            if (owned.cfgid() == ship) {
                return owned.cannonpices();
            }
        }
        return -1;
    }

    Msg::ClanDonateRequestA::Rlt Ask(const Sailor& sailor, int shipId, Msg::ModuleType module = Msg::MT_Cannon) {
        return sailor.Main
            ->Ask(Make<Msg::ClanDonateRequestR>("shipCfgId: {} module: {}", shipId, static_cast<int>(module)))
            .rlt();
    }

    /// The request's line as that member was last sent it.
    Msg::ClanChat RequestLine(const Sailor& sailor) {
        // Asked anew each time, because the line's text changes with gifts and with its reader.
        // With no request in the chat the result is an empty line.
        const auto records = sailor.Main->Ask<Msg::ClanChatRecordsR>();
        for (const Msg::ClanChat& line : records.chats()) {
            if (line.msgtype() == Msg::CCT_Request) {
                return line;
            }
        }
        return {};
    }

    Sailor asker;
    Sailor giver;
    int ship = 0;
};

TEST_F(ClanDonations, AGiftMovesAPieceFromGiverToAskerAndCountsForTheGiverAlone) {
    ASSERT_EQ(Ask(asker, ship), Msg::ClanDonateRequestA::Success);
    EXPECT_EQ(Ask(asker, ship), Msg::ClanDonateRequestA::Err_TimeLimited);
    // This field counts the seconds since the request and is not a point in time, so a small range
    // is allowed.
    EXPECT_GE(asker.Record().lastrequest(), 0);
    EXPECT_LT(asker.Record().lastrequest(), 5);
    const Msg::ClanChat line = RequestLine(giver);
    const std::vector<std::string> fields = Split(line.msg(), ',');
    // Field 0 is the asker's name, field 4 the pieces given so far and field 5 the reader's own
    // gifts.
    ASSERT_EQ(fields.size(), 6U);
    EXPECT_EQ(fields.at(0), asker.Record().name());
    EXPECT_EQ(fields.at(4), "0");

    const int tokens = giver.Record().clantoken();
    const auto given = giver.Main->Ask(Make<Msg::DonateR>("chatId: {}", line.id()));
    ASSERT_EQ(given.rlt(), Msg::DonateA::Success);
    EXPECT_GT(given.contribution(), tokens);
    // Qualified because the fixture has the same name as the server's ClanDonations.
    EXPECT_EQ(given.donatecd(), Server::ClanDonations::GiveCooldown);
    EXPECT_EQ(CannonParts(giver.Id), 2);
    EXPECT_EQ(CannonParts(asker.Id), 1);
    const auto notices = asker.Main->Take<Msg::Notice>();
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices.front().msgtype(), Msg::NT_BeDonated);
    EXPECT_EQ(notices.front().msg(),
              fmt::format("{},{},{}", ship, static_cast<int>(Msg::MT_Cannon), giver.Record().name()));

    // Each member reads his own gifts in the last field.
    EXPECT_EQ(Split(RequestLine(giver).msg(), ',').at(5), "1");
    EXPECT_EQ(Split(RequestLine(asker).msg(), ',').at(5), "0");
    EXPECT_EQ(Split(RequestLine(asker).msg(), ',').at(4), "1");

    // He rests before the next piece.
    EXPECT_EQ(giver.Main->Ask(Make<Msg::DonateR>("chatId: {}", line.id())).rlt(), Msg::DonateA::Other);
    // Waiting exactly the cool-down is enough, and the same request takes a second piece from the
    // same giver.
    Options().TimeOffsetSeconds += Server::ClanDonations::GiveCooldown;
    EXPECT_EQ(giver.Main->Ask(Make<Msg::DonateR>("chatId: {}", line.id())).rlt(), Msg::DonateA::Success);
}

TEST_F(ClanDonations, RefusesWhatTheRulesDoNotAllow) {
    Sailor outsider = LogIn("outsider");
    // The outsider is in no clan, which gets a different answer from a wrong ship or module.
    EXPECT_EQ(Ask(outsider, outsider.Record().nowship()), Msg::ClanDonateRequestA::Other);
    EXPECT_EQ(Ask(asker, 9999), Msg::ClanDonateRequestA::Err_NotExist);
    EXPECT_EQ(Ask(asker, ship, Msg::MT_Err), Msg::ClanDonateRequestA::Err_NotExist);
    // The refused asks above must not start the cool-down, or this one would get Err_TimeLimited.
    ASSERT_EQ(Ask(asker, ship), Msg::ClanDonateRequestA::Success);
    const std::int64_t line = RequestLine(giver).id();

    // Nobody gives to his own request, nor to a line that is no request, nor what he does not have.
    EXPECT_EQ(asker.Main->Ask(Make<Msg::DonateR>("chatId: {}", line)).rlt(), Msg::DonateA::Other);
    EXPECT_EQ(giver.Main->Ask(Make<Msg::DonateR>("chatId: {}", line + 100)).rlt(), Msg::DonateA::Err_NotExist);
    GiveParts(giver.Id, 0);
    EXPECT_EQ(giver.Main->Ask(Make<Msg::DonateR>("chatId: {}", line)).rlt(), Msg::DonateA::Err_NotHas);
    EXPECT_EQ(CannonParts(asker.Id), 0);

    // A request that has run out of time takes no more.
    GiveParts(giver.Id, 3);
    // The giver has parts again, so the passing of time is what refuses him.
    Options().TimeOffsetSeconds += Data().Settings<Config::donate>()->quest_dur();
    EXPECT_EQ(giver.Main->Ask(Make<Msg::DonateR>("chatId: {}", line)).rlt(), Msg::DonateA::Err_NotExist);
}

TEST_F(ClanDonations, ANewMemberWaitsBeforeHeAsks) {
    Sailor newcomer = LogIn("newcomer");
    newcomer.Main->Ask(Make<Msg::ApplyJoinClanR>(R"(clanTag: "{}")", asker.Record().clantag()));
    // Makes sure that he did join; the refusal below is then about his wait and not about having
    // no clan.
    ASSERT_FALSE(newcomer.Record().clantag().empty());
    EXPECT_EQ(Ask(newcomer, newcomer.Record().nowship()), Msg::ClanDonateRequestA::Err_TimeLimited);
}

TEST(ClanDonationScore, GrowsByTheRateForEachQualityStep) {
    Config::donate::Record rules;
    rules.set_quest_score(5);
    rules.set_diff_rate(3);
    // The first step scores 5 and each later one is three times the last: quality 4 gives 5 * 3 *
    // 3 * 3 = 135.
    const std::pair<int, int> cases[] = {{1, 5}, {2, 15}, {3, 45}, {4, 135}};
    for (const auto& [quality, score] : cases) {
        EXPECT_EQ(Rules::Donations::ScoreOf(rules, quality), score) << quality;
    }
}

} // namespace
