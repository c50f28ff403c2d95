// The mode choice's event card, for each kind of event match: its pictures stay inside the card and clear of the
// title and the countdown.
#include "data/GameData.h"
#include "data/records/ActiveMatchKind.h"
#include "tests/journeys/preparation/PreparationRig.h"
#include "tests/rig/OnScreen.h"

#include <gtest/gtest.h>

namespace {

struct EventCase {
    ActiveMatchKind Kind;
    int Param;
    /// What the card names, besides the kind.
    const char* Heading;
};

class EventCard : public testing::TestWithParam<EventCase> {};

TEST_P(EventCard, KeepsItsPicturesInsideAndClearOfTheWords) {
    const auto [kind, param, heading] = GetParam();
    PreparationRig rig;
    rig.StandInMenu();
    const auto match = MakeShared<MyActiveMatchInfo>();
    match->type = static_cast<int>(kind);
    match->param = param;
    match->nextBeginTime = DateTime::Now() + Duration::FromSeconds(3'600);
    match->curEndTime = DateTime::Now() + Duration::FromSeconds(7'200);
    match->settlementTime = DateTime::Now() + Duration::FromSeconds(86'400);
    GameData::ActiveMatchList = {match};
    rig.OpenModeChoice();
    rig.RunFor(0.9F);

    EXPECT_TRUE(rig.ShowsText(heading));
    const Bounds card = OnScreen(rig.FindAll("ChooseBattleMode/Btn4").front());
    const std::vector<Bounds> words = {OnScreen(rig.FindAll("Btn4/ActiveMatchName").front()),
                                       OnScreen(rig.FindAll("Btn4/Countdown").front())};
    for (const char* picture : {"Btn4/Icon", "Btn4/ModeIcon"}) {
        for (const Ref<Node>& shown : rig.FindAll(picture)) {
            const Bounds drawn = OnScreen(shown);
            EXPECT_EQ(card.Intersection(drawn), drawn) << picture;
            for (const Bounds& word : words) {
                EXPECT_TRUE(word.Intersection(drawn).IsEmpty()) << picture;
            }
        }
    }
    rig.Shoot(fmt::format("preparation/event_{}", static_cast<int>(kind)));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, EventCard,
                         testing::Values(EventCase{ActiveMatchKind::OneShip, 9, "同舰赛"},
                                         EventCase{ActiveMatchKind::TopLevel, 0, "巅峰对决"},
                                         EventCase{ActiveMatchKind::Fleet, 3, "车轮战"},
                                         EventCase{ActiveMatchKind::Clan, 0, "公会争霸"},
                                         EventCase{ActiveMatchKind::OneShipKillRace, 12, "击沉赛"},
                                         EventCase{ActiveMatchKind::LimitedClan, 0, "公会限定赛"}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.Kind)); });

} // namespace
