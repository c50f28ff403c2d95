/*
 * Checks how MergeBalances carries the balances in a server's answer into GameData::MyPlayerInfo.
 * A case writes an answer as protobuf text, merges it into a fresh copy of one starting player,
 * and compares a text of the balances that differ with the expected one. The tests are split by
 * how a field acts: it replaces the balance on every result, replaces it on success alone, adds an
 * amount, or both kinds meet in one answer. The player is global, so the fixture puts the former
 * one back after each test.
 */
#include "net/requests/BalanceTable.h"
#include "data/GameData.h"

#include <fmt/format.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

/// Builds an answer from the text form of its fields.
template <class Answer>
Answer Parse(const std::string& fields) {
    Answer answer;
    // A misspelled field in a case is reported here without ending the test, since GoogleTest's
    // fatal assertions need a function that returns void. The merge then runs on an answer that
    // may be only partly filled.
    if (!google::protobuf::TextFormat::ParseFromString(fields, &answer)) {
        ADD_FAILURE() << "Not a " << Answer::descriptor()->name() << ": " << fields;
    }
    return answer;
}

/// Merges one answer of the given type, written as text.
template <class Answer>
std::function<void()> Merges(const std::string& fields) {
    // The text is captured by copy, because the merge runs later, inside Check, when the argument
    // may be gone.
    return [fields] { MergeBalances(Parse<Answer>(fields)); };
}

/// The player's balances that differ from the ones that each case starts with.
std::string Changed(const MyPlayer& player, const MyPlayer& before) {
    std::string changed;
    const auto add = [&changed](const char* name, int64_t now, int64_t was) {
        // Unchanged balances are left out, so a case also shows that no other balance moved: gold
        // going from 100 to 105 and gems from 10 to 12 give "gold=105 gem=12".
        if (now != was) {
            changed += fmt::format("{}{}={}", changed.empty() ? "" : " ", name, now);
        }
    };
    // The order of these calls fixes the order in the expected texts, whatever the order of the
    // answer's fields.
    add("gold", player.gold, before.gold);
    add("gem", player.gem, before.gem);
    add("rmbToken", player.rmbToken, before.rmbToken);
    add("crewToken", player.crewToken, before.crewToken);
    add("seasonToken", player.seasonToken, before.seasonToken);
    add("shipPartsToken", player.shipPartsToken, before.shipPartsToken);
    add("captainPartsToken", player.captainPartsToken, before.captainPartsToken);
    add("skinToken", player.skinToken, before.skinToken);
    add("clanToken", player.clanToken, before.clanToken);
    return changed.empty() ? "nothing" : changed;
}

// No balance is 0 and no two are equal, so a balance reset to 0 or copied from another one shows
// as a change.
MyPlayer StartingPlayer() {
    MyPlayer player;
    player.gold = 100;
    player.gem = 10;
    player.rmbToken = 1000;
    player.crewToken = 5;
    player.seasonToken = 7;
    player.shipPartsToken = 3;
    player.captainPartsToken = 4;
    player.skinToken = 2;
    player.clanToken = 6;
    return player;
}

struct BalanceCase {
    const char* what;
    std::function<void()> merge;
    const char* changed;
};

class BalanceTable : public testing::Test {
protected:
    // Check puts a new player in the global for each case and leaves the held one alone, so
    // putting the pointer back undoes it.
    void SetUp() override { held = GameData::MyPlayerInfo; }
    void TearDown() override { GameData::MyPlayerInfo = held; }

    void Check(std::initializer_list<BalanceCase> cases) {
        for (const BalanceCase& balanceCase : cases) {
            const MyPlayer before = StartingPlayer();
            // A new copy for each case keeps one merge from reaching the next, and leaves `before`
            // unchanged for the comparison.
            GameData::MyPlayerInfo = MakeShared<MyPlayer>(before);
            balanceCase.merge();
            EXPECT_EQ(Changed(*GameData::MyPlayerInfo, before), balanceCase.changed) << balanceCase.what;
        }
    }

private:
    Shared<MyPlayer> held;
};

TEST_F(BalanceTable, ReplacesOnEveryResult) {
    // A field missing from the text reads as 0, so gold falls from 100 to 0. In the SendClanPackA
    // case curGem:10 equals the starting gems, so only the token is reported.
    Check({
        {"a refusal brings the true balance", Merges<Msg::PveRebornA>("rlt:Other curGem:3"), "gem=3"},
        {"success too", Merges<Msg::PveRebornA>("rlt:Success curGem:4"), "gem=4"},
        {"a field left out is a balance of 0", Merges<Msg::ReceiveClanWelfareA>("rlt:Other"), "gold=0"},
        {"two balances in the table's order", Merges<Msg::RecruitCrewA>("rlt:Other gem:1 gold:2"), "gold=2 gem=1"},
        {"an answer with no result", Merges<Msg::BuyGemA>("curRmbToken:9 gem:8"), "gem=8 rmbToken=9"},
        {"a 32-bit token keeps its sign", Merges<Msg::SendClanPackA>("curRmbToken:-1 curGem:10"), "rmbToken=-1"},
        {"skin tokens", Merges<Msg::ExchangeSkinA>("rlt:Other curToken:12"), "skinToken=12"},
        {"season tokens on a refusal", Merges<Msg::BuySeasonShopItemA>("rlt:Other seasonToken:1"), "seasonToken=1"},
        {"the clan's tokens of the player", Merges<Msg::ClanDailySignA>("curContributeScore:9"), "clanToken=9"},
    });
}

TEST_F(BalanceTable, ReplacesOnlyOnSuccess) {
    Check({
        {"success", Merges<Msg::ExchangeA>("rlt:Success gold:1 gem:2"), "gold=1 gem=2"},
        {"a refusal changes nothing", Merges<Msg::ExchangeA>("rlt:Err_NotEnoughGem gold:1 gem:2"), "nothing"},
        {"an answer whose success is Ok", Merges<Msg::BoughtGoodsA>("rlt:Ok gem:9"), "gem=9"},
        {"and its refusal", Merges<Msg::BoughtGoodsA>("rlt:Err gem:9"), "nothing"},
        {"the holiday sale's token field", Merges<Msg::BuyHolidayPromotionA>("rlt:Success gold:1 gem:2 token:3"),
         "gold=1 gem=2 rmbToken=3"},
        {"captain parts", Merges<Msg::ExchangeCaptainPartsA>("rlt:Success curCaptainPartsToken:1"),
         "captainPartsToken=1"},
        {"a refused exchange of parts", Merges<Msg::ExchangeShipPartsA>("rlt:Other curShipPartsToken:1"), "nothing"},
    });
}

TEST_F(BalanceTable, AddsAmountsEarned) {
    // The starting balance counts here: 3 ship parts tokens and 4 earned make 7, and 7 season
    // tokens and 3 make 10.
    Check({
        {"every result", Merges<Msg::SellShipPartsA>("shipPartsToken:4"), "shipPartsToken=7"},
        {"captain parts sold", Merges<Msg::SellCaptainPartsA>("captainPartsToken:2"), "captainPartsToken=6"},
        {"a season's tokens", Merges<Msg::SeasonChangeInfoA>("addSeasconToken:3"), "seasonToken=10"},
        {"on success", Merges<Msg::ReceiveAdventureRewardA>("rlt:Success rewardGold:5 rewardGem:2 rewardToken:1"),
         "gold=105 gem=12 crewToken=6"},
        {"not on a refusal", Merges<Msg::ReceiveAdventureRewardA>("rlt:Other rewardGold:5 rewardGem:2"), "nothing"},
        {"crew dismissed", Merges<Msg::DismissAllCrewA>("rlt:Success crewToken:3"), "crewToken=8"},
        {"a refused dismissal", Merges<Msg::DismissOneCrewA>("rlt:Other crewToken:3"), "nothing"},
    });
}

TEST_F(BalanceTable, AddsAndReplacesInOneAnswer) {
    // ReceiveSignA tells success by a bool. Gold becomes 100 + 5 and crew tokens 5 + 2, while
    // gem:20 takes the place of the 10 gems instead of making 30.
    Check({
        {"a sign-in adds gold and crew tokens and replaces gems",
         Merges<Msg::ReceiveSignA>("success:true rewardGold:5 gem:20 rewardToken:2"), "gold=105 gem=20 crewToken=7"},
        {"a sign-in refused", Merges<Msg::ReceiveSignA>("success:false rewardGold:5 gem:20"), "nothing"},
    });
}

} // namespace
