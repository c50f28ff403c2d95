#include "config/CfgMgr.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "server/LocalServer.h"
#include "server/store/Accounts.h"
#include "tests/journeys/guides/MenuGuideRig.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

constexpr int CrewGuide = 10;
constexpr int Slots = 30;
constexpr int SlotsPerGroup = 10;
constexpr int Grey = 1;
constexpr int Green = 2;
constexpr int Blue = 3;

/// The crew that a player may own when the crew guide starts: none for a new one, or what a recruit before it, a
/// guide left unfinished by a restart, or another game's draws gave him.
struct CrewAtStart {
    const char* Name;
    std::vector<int> Owned;  ///< A low card of each of these colours.
    std::vector<int> Placed; ///< Those of these colours stand in the form, each in its group's first slot.
    std::uint64_t Seed;      ///< The lobby's draws, and with them the colours of any recruit that is left free.
    bool EndsWithGreen;      ///< The guide brings him to a green card, which he may have no way to.
};

void PrintTo(const CrewAtStart& start, std::ostream* out) {
    *out << start.Name;
}

int LowCardOf(int colour) {
    for (const auto& card : CfgMgr::GetTable<Config::sailor>()->records()) {
        if (card.color() == colour && card.level() <= 2) {
            return card.id();
        }
    }
    throw std::logic_error("no low card of that colour");
}

int ColourOf(int card) {
    return CfgMgr::GetRecordById<Config::sailor>(card)->color();
}

GameRig::AccountChange WithCrew(const CrewAtStart& start) {
    return [start](Server::Account& account) {
        account.mutable_player()->set_lv(CfgMgr::Settings<Config::unlock_sys>()->crew());
        account.mutable_player()->set_fighttimes(3);
        for (const int colour : start.Owned) {
            Msg::Crew& crew = *account.add_crews();
            crew.set_id(LowCardOf(colour));
            crew.set_ownnum(1);
        }
        std::vector<std::string> slots(Slots, "0");
        for (const int colour : start.Placed) {
            slots.at((colour - 1) * SlotsPerGroup) = std::to_string(LowCardOf(colour));
        }
        account.mutable_player()->mutable_crewforms(0)->set_formstr(Join(slots, ","));
    };
}

std::vector<int> ColoursInForm(const Server::Account& account) {
    std::vector<int> colours;
    for (const std::string& entry : Split(account.player().crewforms(0).formstr(), ',')) {
        if (const int card = Parse<int>(entry); card != 0) {
            colours.push_back(ColourOf(card));
        }
    }
    return colours;
}

class CrewGuideFromEveryStart : public testing::TestWithParam<CrewAtStart> {};

TEST_P(CrewGuideFromEveryStart, ReachesItsEndByTapsAndLeavesNothingOver) {
    const CrewAtStart& start = GetParam();
    MenuGuideRig rig({CrewGuide}, WithCrew(start));
    rig.TheServer().Random() = RandomGenerator(start.Seed);
    rig.LogInToGuide();
    ASSERT_TRUE(MenuGuide::IsAt(MenuGuide::CrewUnlock));
    rig.FollowGuideToItsEnd();
    rig.RunFor(1);
    EXPECT_TRUE(rig.HasDone(CrewGuide));
    EXPECT_FALSE(MenuMgr::Ins->Loading->IsShown());
    const std::vector<int> colours = ColoursInForm(rig.StoredAccount());
    EXPECT_EQ(std::ranges::count(colours, Blue), 1);
    EXPECT_EQ(std::ranges::count(colours, Green), start.EndsWithGreen ? 1 : 0);
    EXPECT_TRUE(rig.CanReach("TopInfo/BackBtn") || rig.CanReach("BackBtn"));
}

INSTANTIATE_TEST_SUITE_P(Crew, CrewGuideFromEveryStart,
                         testing::Values(CrewAtStart{"NewPlayer", {}, {}, 1, true},
                                         CrewAtStart{"NewPlayerOtherDraws", {}, {}, 2, true},
                                         CrewAtStart{"NewPlayerThirdDraws", {}, {}, 3, true},
                                         CrewAtStart{"OwnsAGreyCard", {Grey}, {}, 1, true},
                                         CrewAtStart{"OwnsAGreenCard", {Green}, {}, 1, true},
                                         CrewAtStart{"OwnsABlueCardOnly", {Blue}, {}, 1, false},
                                         CrewAtStart{"OwnsBoth", {Green, Blue}, {}, 1, true},
                                         CrewAtStart{"PlacedTheBlueCard", {Green, Blue}, {Blue}, 1, true},
                                         CrewAtStart{"PlacedTheGreenCardOnly", {Green, Blue}, {Green}, 1, true},
                                         CrewAtStart{"PlacedBoth", {Green, Blue}, {Green, Blue}, 1, true}),
                         [](const testing::TestParamInfo<CrewAtStart>& info) { return std::string(info.param.Name); });

} // namespace
