/*
 * Plays the crew screen through recruiting, filling a form, renaming it, opening a slot and
 * dismissing cards, and checks the results against the stored account. The recruit tests open
 * their page through OpenRecruiting and measure by OwnedCards, against a count taken at the start.
 * The form tests read a stored form as card ids by slot, with 0 for an empty one, and wait until
 * the stored value changes before they go on. Later steps build on earlier ones, so their order
 * matters.
 */
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/MyPlayer.h"
#include "engine/core/strings/Strings.h"
#include "engine/ui/controls/TextInput.h"
#include "tests/journeys/fleet/FleetRig.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/fleet/crew/CrewSceneMgr.h"

#include <gtest/gtest.h>

namespace {

// Counts copies, not kinds: a card owned twice and another owned once give 3. A duplicate from a
// recruit therefore still raises the count by one.
int OwnedCards(FleetRig& rig) {
    int owned = 0;
    for (const Msg::Crew& crew : rig.StoredAccount().crews()) {
        owned += crew.ownnum();
    }
    return owned;
}

// Expects the main menu in front.
void OpenRecruiting(FleetRig& rig) {
    rig.Tap("MainPanel/CrewBtn");
    rig.Tap("CrewPanel/Recruit");
    rig.WaitFor("CrewPanel/GoldOnce");
    rig.RunFor(0.5f);
}

} // namespace

TEST(Crew, AFreeRecruitRunsAtOnceAndFivePaidOnesAskFirst) {
    FleetRig rig;
    rig.StandInMenu();
    OpenRecruiting(rig);
    EXPECT_TRUE(rig.IsShown("CrewPanel/Recruit/Dot")) << "both free recruits are due";
    rig.Shoot("fleet/crew_recruit");
    const int owned = OwnedCards(rig);

    rig.Tap("CrewPanel/GoldOnce");
    rig.WaitFor("CrewPanel/Card1");
    EXPECT_FALSE(rig.IsShown("PromptDialog"));
    EXPECT_EQ(OwnedCards(rig), owned + 1);
    rig.RunFor(1);
    // The reveal is closed before the recruit page is read and tapped again.
    rig.Tap("CrewPanel/GetPanel/Button");
    EXPECT_FALSE(rig.IsShown("CrewPanel/GoldFreeText"));
    EXPECT_TRUE(rig.IsShown("CrewPanel/GoldFreeTimeLabel"));

    // Read after the free recruit, so that the difference below is the price of the five alone.
    const int gold = rig.StoredAccount().player().gold();
    rig.Tap("CrewPanel/GoldFive");
    rig.WaitFor("PromptDialog");
    EXPECT_TRUE(rig.ShowsText("1400"));
    rig.Tap("PromptDialog/Btn1");
    rig.WaitFor("CrewPanel/Card5");
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold - CfgMgr::Settings<Config::sailor_config>()->gold_quintic());
    // One free card and five paid ones: from 10 owned, the count goes to 11 and then to 16.
    EXPECT_EQ(OwnedCards(rig), owned + 6);
    rig.RunFor(1.5f);
    rig.Shoot("fleet/crew_reveal");
    rig.Tap("CrewPanel/GetPanel/Button");

    rig.Tap("CrewPanel/GemHelp");
    rig.WaitFor("CrewDropPanel");
    rig.RunFor(0.5f);
    rig.Shoot("fleet/crew_drop");
}

// Runs once for each screen shape, whose size the rig's window takes.
class CrewDropShape : public testing::TestWithParam<ScreenShape> {};

// The chances of a recruit fill a dialog that is nearly as tall as the screen: its title still stands below the bar.
TEST_P(CrewDropShape, TheChancesStandBelowTheTopBarWithTheirTitle) {
    FleetRig rig{{.Size = GetParam().Size}};
    rig.StandInMenu();
    OpenRecruiting(rig);
    rig.Tap("CrewPanel/GemHelp");
    rig.WaitFor("CrewDropPanel/Title");
    rig.RunFor(0.5f);
    EXPECT_TRUE(ScreenShapes::DialogFits(rig, "CrewDropPanel"));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, CrewDropShape, ScreenShapes::Every, ScreenShapes::NameOf);

TEST(Crew, TheFreeRecruitDotReturnsOnTheMovedClock) {
    FleetRig rig;
    rig.StandInMenu();
    OpenRecruiting(rig);
    const int owned = OwnedCards(rig);
    rig.Tap("CrewPanel/GoldOnce");
    rig.WaitFor("CrewPanel/Card1");
    rig.RunFor(1);
    rig.Tap("CrewPanel/GetPanel/Button");
    // The dot stands for both free recruits, so the one for gems has to be used up as well before
    // it goes out.
    rig.Tap("CrewPanel/GemOnce");
    rig.WaitFor("CrewPanel/Card1");
    rig.RunFor(1);
    rig.Tap("CrewPanel/GetPanel/Button");
    EXPECT_FALSE(rig.IsShown("CrewPanel/Recruit/Dot"));

    const int wait = CfgMgr::Settings<Config::sailor_config>()->gold_once_freetime();
    // The server's clock and the client's are moved by the same wait. With just one of them moved,
    // the two would disagree on whether the free recruit is due.
    rig.TheServer().Options().TimeOffsetSeconds += wait;
    rig.MoveDate(wait);
    rig.Step(2);
    EXPECT_TRUE(rig.IsShown("CrewPanel/Recruit/Dot"));
    rig.Tap("CrewPanel/GoldOnce");
    rig.WaitFor("CrewPanel/Card1");
    // Three free cards in all: gold, gems, and gold again after the wait.
    EXPECT_EQ(OwnedCards(rig), owned + 3);
}

TEST(Crew, CardsArePlacedSwappedAndTakenOutAndASlotOpensForGems) {
    FleetRig rig;
    rig.StandInMenu();
    rig.Tap("MainPanel/CrewBtn");
    rig.WaitFor("CrewPanel/Card1_1");
    rig.RunFor(0.5f);
    rig.Shoot("fleet/crew_forms");

    // On an empty slot a tap opens the cards to choose from; once the slot is filled, the same tap
    // opens the card's details.
    rig.Tap("CrewPanel/Card1_1");
    rig.RunFor(0.3f);
    rig.Shoot("fleet/crew_choose");
    rig.Tap("CrewPanel/RightCardsPanel/Card1");
    rig.RunUntil([&] { return rig.StoredForm(0).at(0) != 0; });
    const int placed = rig.StoredForm(0).at(0);
    // Card1_1 is slot 0 of the form, in the group for colour 1, so the list must have offered a
    // card of that colour.
    EXPECT_EQ(CfgMgr::GetRecordById<Config::sailor>(placed)->color(), 1);

    rig.Tap("CrewPanel/Card1_1");
    rig.WaitFor("CrewPanel/RightCardDetailPanel");
    rig.RunFor(0.3f);
    rig.Shoot("fleet/crew_card_detail");
    rig.Tap("CrewPanel/DetailBack");
    rig.WaitFor("CrewPanel/RightAttrPanel");
    rig.RunFor(0.3f);
    rig.Shoot("fleet/crew_form_totals");

    rig.Tap("CrewPanel/Card1_1");
    rig.Tap("CrewPanel/ReplaceBtn");
    rig.WaitFor("CrewPanel/ComparePanel");
    // The second card, because the swap must bring in a different id for the wait below to end.
    rig.Tap("CrewPanel/RightCardsPanel/Card2");
    rig.RunFor(0.3f);
    rig.Shoot("fleet/crew_swap");
    rig.Tap("CrewPanel/SwapBtn");
    rig.RunUntil([&] { return rig.StoredForm(0).at(0) != placed; });

    rig.Tap("CrewPanel/Card1_1");
    rig.Tap("CrewPanel/RemoveBtn");
    rig.RunUntil([&] { return rig.StoredForm(0).at(0) == 0; });

    rig.Tap("CrewPanel/RenameBtn");
    const Ref<TextInput> field = rig.WaitFor("CrewPanel/RenameField")->Get<TextInput>();
    EXPECT_EQ(field->GetText(), "船员编队1") << "the field holds the present name";
    // Cleared first, so that the typed name replaces the present one instead of joining it.
    field->SetText("");
    rig.TypeInto("CrewPanel/RenameField", "Vanguard");
    rig.PressKey("Return");
    rig.RunUntil([&] { return rig.StoredAccount().player().crewforms(0).name() == "Vanguard"; });
    EXPECT_EQ(rig.TextOf("CrewPanel/FormBtn/FormName"), "Vanguard");
    rig.Tap("CrewPanel/FormBtn");
    rig.RunFor(0.3f);
    rig.Shoot("fleet/crew_form_list");
    // The same button closes the list again, before the slots are tapped.
    rig.Tap("CrewPanel/FormBtn");
    rig.RunFor(0.3f);

    const int gems = rig.StoredAccount().player().gem();
    rig.Tap("CrewPanel/Card1_4");
    rig.Tap("QuickOpenCrewDialog/OpenBtn");
    // The state holds one number for each of three groups. The first reads 4 once the fourth slot
    // of the first group, Card1_4, is open.
    rig.RunUntil([&] { return rig.StoredAccount().player().crewopenstate() == "4,2,1"; });
    EXPECT_EQ(rig.StoredAccount().player().gem(), gems - CfgMgr::All().At<Config::sailor_unlock>(4)->gem_unlock());
    rig.RunFor(0.5f);
    rig.Shoot("fleet/crew_slot_opened");
}

TEST(Crew, APlacedCardThatIsDismissedLeavesItsFormAndABatchSparesPlacedCopies) {
    FleetRig rig;
    // The first card of the list, twice in the first form.
    const Config::sailor::Record first = CfgMgr::GetTable<Config::sailor>()->records(0);
    const int card = first.id();
    // The 30 slots run in tens by colour: colour 1 starts at 0, colour 2 at 10 and colour 3 at 20.
    // The next slot, used for the second copy, is still in the same ten.
    const int slot = (first.color() - 1) * 10;
    rig.StandInMenu([&](Server::Account& account) {
        FleetRig::GiveFleet(account);
        Msg::Crew& owned = *account.add_crews();
        owned.set_id(card);
        // Both owned copies stand in the form, so dismissing one has to take it out of a slot.
        owned.set_ownnum(2);
        std::vector<std::string> slots(30, "0");
        slots[slot] = slots[slot + 1] = std::to_string(card);
        account.mutable_player()->mutable_crewforms(0)->set_formstr(Join(slots, ","));
    });
    rig.Tap("MainPanel/CrewBtn");
    rig.Tap("CrewPanel/Dismiss");
    rig.WaitFor("CrewPanel/DismissPage/Card1");
    rig.RunFor(0.5f);
    rig.Shoot("fleet/crew_dismiss");

    rig.Tap("CrewPanel/DismissPage/Card1");
    rig.WaitFor("CrewCardDialog");
    rig.RunFor(0.4f);
    rig.Shoot("fleet/crew_card");
    rig.Tap("CrewCardDialog/DismissBtn");
    EXPECT_TRUE(rig.ShowsText("这名水手正在阵容中"));
    rig.Tap("PromptDialog/Btn1");
    rig.WaitFor("GetCrewTokenPanel");
    // The sum leaves open which slot was emptied. For card 7, one copy left gives 7 + 0 = 7, while
    // both would give 14 and none 0.
    EXPECT_EQ(rig.StoredForm(0).at(slot) + rig.StoredForm(0).at(slot + 1), card) << "one copy left the form";
    const int tokens = rig.StoredAccount().player().crewtoken();
    // The whole balance is compared with one dismissal's yield, so the account must start without
    // crew tokens.
    EXPECT_EQ(tokens, CfgMgr::Settings<Config::sailor_config>()->sailor_dismiss(first.level()));
    rig.RunFor(1);
    EXPECT_EQ(rig.TextOf("GetCrewTokenPanel/NumText"), fmt::format("×{}", tokens));
    rig.Tap("GetCrewTokenPanel/OkBtn");
    rig.Tap("CrewCardDialog/Close");

    rig.Tap("CrewPanel/BatchBtn");
    rig.WaitFor("CrewDismissCardDialog");
    // The level of the placed card is chosen, so the batch would take its last copy if it did not
    // spare cards in a form. The token panel awaited below needs other cards of that level to
    // dismiss.
    rig.Tap(fmt::format("CrewDismissCardDialog/Level{}", first.level()));
    rig.RunFor(0.3f);
    rig.Shoot("fleet/crew_batch");
    rig.Tap("CrewDismissCardDialog/DismissBtn");
    rig.WaitFor("GetCrewTokenPanel");
    const auto& crews = rig.StoredAccount().crews();
    // Searches by id. An entry that is gone gives end(), which must be ruled out before the count
    // is read.
    const auto placed = std::ranges::find(crews, card, &Msg::Crew::id);
    ASSERT_NE(placed, crews.end()) << "the copy in the form stays";
    // Of two copies, one went by hand and the batch left the other.
    EXPECT_EQ(placed->ownnum(), 1);
}
