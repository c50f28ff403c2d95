/*
 * Hiring and raising a captain are tested over a real client link, while the player's parts, gold
 * and score are written straight into the server's accounts. The fixture logs a player in and
 * picks a captain he does not own; the test then meets each refusal before the successes, because
 * a hire cannot be undone. Expected prices come from `Rules` and the loaded data, not from fixed
 * numbers.
 */
#include "rules/CaptainGrowth.h"
#include "server/store/Accounts.h"
#include "tests/server/ServerTest.h"

namespace {

using Server::FindById;

class CaptainGrowth : public ServerTest {
protected:
    CaptainGrowth() {
        for (const Msg::Captain& captain : server->Players().All().at(sailor.Id).captains()) {
            // The captain must need a later arena, or a score of 0 would not get him refused
            // below.
            if (!captain.onwed() && Data().At<Config::captains>(captain.cfgid())->unlock_arena() >= 2) {
                CaptainId = captain.cfgid();
                break;
            }
        }
    }

    const Msg::Captain& Stored() { return *FindById(server->Players().All().at(sailor.Id).captains(), CaptainId); }

    // Sets the amounts rather than adding to them, so each call starts a case afresh. The default
    // score is high enough for the captain's arena.
    void Give(int parts, int gold, int score = 5000) {
        server->Players().Edit(sailor.Id, [&](Server::Account& account) {
            FindById(*account.mutable_captains(), CaptainId)->set_pices(parts);
            account.mutable_player()->set_gold(gold);
            account.mutable_player()->set_bestscore(score);
        });
    }

    Msg::HireCaptainA Hire() { return main.Ask(Make<Msg::HireCaptainR>("captainCfgId: {}", CaptainId)); }
    Msg::UpgradeCaptainA Raise() { return main.Ask(Make<Msg::UpgradeCaptainR>("captainCfgId: {}", CaptainId)); }

    Sailor sailor = LogIn("ann");
    BareClient& main = *sailor.Main;
    int CaptainId = 0;
};

TEST_F(CaptainGrowth, AHireAndALevelTakeThePartsAndGoldOfTheirLevel) {
    const int level = Stored().lv();
    const int hireParts = Rules::HireParts(Data(), CaptainId, level);
    const int hireGold = Rules::HirePrice(Data(), CaptainId, level);
    EXPECT_EQ(Raise().rlt(), Msg::UpgradeCaptainA::Err_NotExist);

    // One part short with the exact gold, then the reverse, so each refusal has a single possible
    // cause.
    Give(hireParts - 1, hireGold);
    EXPECT_EQ(Hire().rlt(), Msg::HireCaptainA::Err_NotEnoughPice);
    Give(hireParts, hireGold - 1);
    const auto poor = Hire();
    EXPECT_EQ(poor.rlt(), Msg::HireCaptainA::Err_NotEnoughGold);
    EXPECT_EQ(poor.gold(), hireGold - 1);
    EXPECT_EQ(poor.captain().pices(), hireParts);
    Give(hireParts, hireGold, 0);
    EXPECT_EQ(Hire().rlt(), Msg::HireCaptainA::Other) << "the arena is not reached";

    const int levelParts = Rules::CaptainLevelParts(Data(), CaptainId, level);
    const int levelGold = Rules::CaptainLevelPrice(Data(), CaptainId, level);
    // Exactly the sum of both prices: with 10 and 20 parts, the hire leaves 20 and the raise 0.
    // The repeated hire between them must take nothing, or the raise could not be paid.
    Give(hireParts + levelParts, hireGold + levelGold);
    const auto hired = Hire();
    EXPECT_EQ(hired.rlt(), Msg::HireCaptainA::Success);
    EXPECT_TRUE(hired.captain().onwed());
    EXPECT_EQ(Hire().rlt(), Msg::HireCaptainA::Err_Hired);
    const auto raised = Raise();
    EXPECT_EQ(raised.rlt(), Msg::UpgradeCaptainA::Success);
    EXPECT_EQ(raised.captain().lv(), level + 1);
    EXPECT_EQ(raised.captain().pices(), 0);
    EXPECT_EQ(raised.gold(), 0);

    server->Players().Edit(sailor.Id, [&](Server::Account& account) {
        FindById(*account.mutable_captains(), CaptainId)->set_lv(Rules::CaptainTopLevel(Data(), CaptainId));
    });
    // Parts and gold are at 0 here, so the top level has to be noticed before the lack of means.
    EXPECT_EQ(Raise().rlt(), Msg::UpgradeCaptainA::Err_FullLv);
}

} // namespace
