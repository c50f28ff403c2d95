// Every dialog that the ships, crew, captains, pass and chapter screens open stands in its one place, keeps its close
// button on its own frame and off the screen's buttons behind it, holds its own buttons on its frame and fits the
// window, as those over the main panel do.
#include "engine/ui/controls/RecycledList.h"
#include "net/MainClient.h"
#include "server/lobby/Seeding.h"
#include "tests/journeys/fleet/FleetRig.h"
#include "tests/rig/game/ScreenShapes.h"
#include "tests/rig/game/WhatStandsBehind.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace WhatStandsBehind;

/// A screen of the menu, with the player who stands on it and the taps that bring him there from the main panel.
struct Screen {
    const char* Name;
    GameRig::AccountChange Change;
    std::function<void(FleetRig&)> Reach;
    Server::ServerOptions Server = {};
};

void ReachShip(FleetRig& rig) {
    rig.OpenShips();
    rig.OpenShip(FleetRig::TopGrade);
}

/// A ship with modules still to raise, whose panel offers the day's parts.
void ReachShipWithModules(FleetRig& rig) {
    rig.OpenShips();
    rig.OpenShip(FleetRig::Modules);
}

void ReachCrew(FleetRig& rig) {
    rig.Tap("MainPanel/CrewBtn");
    rig.WaitFor("CrewPanel/Card1_1");
    rig.RunFor(0.5F);
}

void ReachCaptains(FleetRig& rig) {
    rig.OpenCaptains();
}

void ReachPass(FleetRig& rig) {
    rig.Await(MainClient::Ins->GetBattlePassInfo());
    rig.Tap("BattlePassBtn");
    rig.WaitFor("BattlePassPanel");
    rig.RunFor(1);
}

void ReachChapters(FleetRig& rig) {
    rig.Tap("MainPanel/FightBtn");
    rig.Tap("ChooseBattleMode/Btn3");
    rig.WaitFor("PvePanel");
    rig.RunFor(1);
}

/// The fleet, with the tokens that its parts are exchanged for.
void GiveFleetAndTokens(Server::Account& account) {
    FleetRig::GiveFleet(account);
    constexpr int Tokens = 500;
    account.mutable_player()->set_shippartstoken(Tokens);
    account.mutable_player()->set_captainpartstoken(Tokens);
}

/// Every chapter cleared and its rewards taken, so that the endless voyage opens with its ranking and rewards.
void ClearTheChapters(Server::Account& account) {
    FleetRig::GiveFleet(account);
    constexpr int Chapters = 10;
    constexpr int RewardsEach = 3;
    // His record in the endless voyage, in levels.
    constexpr int BestLevel = 12;
    auto& progress = *account.mutable_chapters();
    progress.set_chapters_cleared(Chapters);
    progress.set_best_level(BestLevel);
    progress.mutable_rewards_claimed()->Resize(Chapters, RewardsEach);
}

/// The first chapter cleared and the second played into, with its first rewards to take.
void ClearTheFirstChapter(Server::Account& account) {
    FleetRig::GiveFleet(account);
    account.mutable_chapters()->set_chapters_cleared(1);
    account.mutable_chapters()->set_best_level(7);
}

const Screen Ship{"Ship", GiveFleetAndTokens, ReachShip};
const Screen ShipWithModules{"ShipWithModules", FleetRig::GiveFleet, ReachShipWithModules};
const Screen Crew{"Crew", FleetRig::GiveFleet, ReachCrew};
const Screen Captains{"Captains", GiveFleetAndTokens, ReachCaptains};
const Screen Pass{"Pass", FleetRig::GiveFleet, ReachPass};
const Screen FirstChapters{"FirstChapters", ClearTheFirstChapter, ReachChapters};
const Screen Chapters{"Chapters", ClearTheChapters, ReachChapters};
/// Other voyagers hold the chapters' best records, whose names open their profiles.
const Screen ChaptersOfTheWorld{
    "ChaptersOfTheWorld", ClearTheChapters, ReachChapters, {.SeededPlayers = Server::Seeding::WorldPlayers}};

/// A tap on the screen or in a dialog on the way: on the first shown node of that path, or on a later one, such as a
/// level of a track; a button in a list is scrolled to first.
struct Press {
    const char* Path;
    bool InAList = false;
    int Nth = 0;
    /// In a list that keeps rows only for the entries in view, such as the pass's levels: the entry whose row holds
    /// the button. The path names the list, then the button in the row.
    std::optional<int> Entry;
};

/// The list scrolls that entry into view, since its row exists only there, and the button in the row is tapped.
void PressInARow(FleetRig& rig, const Press& press) {
    const std::string path = press.Path;
    const size_t split = path.find('/');
    const Ref<RecycledList> list = rig.WaitFor(path.substr(0, split))->Get<RecycledList>();
    ASSERT_TRUE(list) << path;
    list->ScrollToCell(*press.Entry);
    rig.Step(2);
    const Ref<Node> row = list->CellAt(*press.Entry);
    ASSERT_TRUE(row) << path << " shows no row for entry " << *press.Entry;
    rig.Tap(row->FindDeep(path.substr(split + 1)));
}

void PressOn(FleetRig& rig, const Press& press) {
    if (press.Entry) {
        PressInARow(rig, press);
        return;
    }
    if (!press.InAList && press.Nth == 0) {
        rig.Tap(press.Path);
        return;
    }
    rig.WaitFor(press.Path);
    const Ref<Node> node = rig.FindAll(press.Path).at(press.Nth);
    if (press.InAList) {
        rig.ScrollTo(node);
    }
    rig.Tap(node);
}

/// A dialog that a screen opens, and the taps there that open it.
struct ScreenDialog {
    const char* Name;
    const Screen* On;
    std::vector<Press> Taps;
    const char* Dialog;
};

void PrintTo(const ScreenDialog& dialog, std::ostream* out) {
    *out << dialog.On->Name << "'s " << dialog.Name;
}

/// Levels of the pass whose rewards say what they hold, counted from the first: the free track's, then the paid one's.
constexpr int ExperienceLevel = 1;
constexpr int CrewTokensLevel = 2;
constexpr int ChestLevel = 4;
constexpr int SkinTokensLevel = 3;
constexpr int SkinLevel = 4;
/// The paid track's first crew card, well past the levels in view when the pass opens.
constexpr int CrewLevel = 9;

const std::vector<ScreenDialog> EveryScreenDialog{
    {"SellParts", &Ship, {{"ShipsDetailPanel/SellBtn"}}, "SellShipPartsDialog"},
    {"PartsSold", &Ship, {{"ShipsDetailPanel/SellBtn"}, {"SellShipPartsDialog/SellBtn"}}, "GetPartsTokenDialog"},
    {"ExchangeParts", &Ship, {{"ShipsDetailPanel/ExchangeBtn"}}, "ExchangeShipPartsDialog"},
    {"ExchangeOnePart",
     &Ship,
     {{"ShipsDetailPanel/ExchangeBtn"}, {.Path = "ExchangeShipPartsDialog/Item2/Part1", .InAList = true}},
     "ExchangePartsDetailDialog"},
    {"Attributes", &Ship, {{"ShipsDetailPanel/AttrDetailBtn"}}, "ShipAttrsDetailPanel"},
    {"CannonHelp", &Ship, {{"ShipsDetailPanel/CannonHelpBtn"}}, "RulesPanel"},
    {"Bond", &Ship, {{"ShipsDetailPanel/Bond"}}, "YokeSkillDetailPanel"},
    {"DailyParts", &ShipWithModules, {{"ShipsDetailPanel/ShopBtn"}}, "DailyPartsDialog"},
    {"Chances", &Crew, {{"CrewPanel/Recruit"}, {"CrewPanel/GemHelp"}}, "CrewDropPanel"},
    {"BatchDismissal", &Crew, {{"CrewPanel/Dismiss"}, {"CrewPanel/BatchBtn"}}, "CrewDismissCardDialog"},
    {"Card", &Crew, {{"CrewPanel/Dismiss"}, {"CrewPanel/DismissPage/Card1"}}, "CrewCardDialog"},
    {"Dismissed",
     &Crew,
     {{"CrewPanel/Dismiss"}, {"CrewPanel/DismissPage/Card1"}, {"CrewCardDialog/DismissBtn"}, {"PromptDialog/Btn1"}},
     "GetCrewTokenPanel"},
    {"LockedSlot", &Crew, {{"CrewPanel/Card1_4"}}, "QuickOpenCrewDialog"},
    {"SellParts",
     &Captains,
     {{.Path = "CaptainsPanel/Captain1", .InAList = true}, {"CaptainsPanel/SellBtn"}},
     "SellCaptainPartsDialog"},
    {"PartsSold",
     &Captains,
     {{.Path = "CaptainsPanel/Captain1", .InAList = true},
      {"CaptainsPanel/SellBtn"},
      {"SellCaptainPartsDialog/SellBtn"}},
     "GetCaptainPartsTokenDialog"},
    {"ExchangeParts", &Captains, {{"CaptainsPanel/ExchangeBtn"}}, "ExchangeCaptainPartsDialog"},
    {"ExchangeOnePart",
     &Captains,
     {{"CaptainsPanel/ExchangeBtn"}, {.Path = "ExchangeCaptainPartsDialog/Item5/Part0", .InAList = true}},
     "ExchangePartsDetailDialog"},
    {"Vip", &Pass, {{"BattlePassPanel/GetVipBtn"}}, "BattlePassVipPanel"},
    {"Rules", &Pass, {{"BattlePassPanel/HelpBtn"}}, "RulesPanel"},
    {"VipReward", &Pass, {{"Levels/Pos2"}}, "BpVipDesDialog"},
    {"ExperienceReward",
     &Pass,
     {{.Path = "Levels/Pos1", .InAList = true, .Nth = ExperienceLevel}},
     "BpShipExpPackageDesDialog"},
    {"CrewTokensReward",
     &Pass,
     {{.Path = "Levels/Pos1", .InAList = true, .Nth = CrewTokensLevel}},
     "BpCrewTokenDesDialog"},
    {"ChestReward", &Pass, {{.Path = "Levels/Pos1", .InAList = true, .Nth = ChestLevel}}, "BpBoxPanel"},
    {"SkinTokensReward",
     &Pass,
     {{.Path = "Levels/Pos2", .InAList = true, .Nth = SkinTokensLevel}},
     "BpShipSkinTokenDesDialog"},
    {"SkinReward", &Pass, {{.Path = "Levels/Pos2", .InAList = true, .Nth = SkinLevel}}, "BpShipSkinDesDialog"},
    {"CrewReward", &Pass, {{.Path = "Levels/Pos2", .Entry = CrewLevel}}, "CrewCardDialog"},
    {"Rules", &Chapters, {{"PvePanel/Rules"}}, "RulesPanel"},
    {"Rewards", &FirstChapters, {{"PvePanel/Chapter2"}}, "PveRewardListDialog"},
    {"EndlessRewards", &Chapters, {{.Path = "PvePanel/Chapter11", .InAList = true}}, "PveRewardListDialog"},
    {"EndlessRanking", &Chapters, {{.Path = "PvePanel/Chapter11/RankBtn", .InAList = true}}, "PveFMRankPanel"},
    {"EndlessRules", &Chapters, {{.Path = "PvePanel/Chapter11/RulesBtn", .InAList = true}}, "PveRulesPanel"},
    {"BestVoyager",
     &ChaptersOfTheWorld,
     {{.Path = "PvePanel/Chapter11/BestPlayer", .InAList = true}},
     "PlayerInfoPanel"},
};

class ScreenDialogs : public testing::TestWithParam<std::tuple<ScreenShape, ScreenDialog>> {};

TEST_P(ScreenDialogs, CloseClearOfTheScreensButtons) {
    const auto& [shape, dialog] = GetParam();
    FleetRig rig({.Size = shape.Size}, dialog.On->Server);
    rig.StandInMenu(dialog.On->Change);
    rig.RunUntil([] { return !MenuMgr::Ins->Loading->IsShown() && MenuMgr::Ins->CanTouch; }, 20);
    dialog.On->Reach(rig);
    for (const Press& press : dialog.Taps) {
        PressOn(rig, press);
        rig.RunFor(0.6F);
    }
    ExpectClear(rig, dialog.Dialog);
    rig.Shoot(fmt::format("menu/over_{}_{}_{}", dialog.On->Name, dialog.Name, shape.Name));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ScreenDialogs,
                         testing::Combine(ScreenShapes::Every, testing::ValuesIn(EveryScreenDialog)),
                         [](const auto& info) {
                             const ScreenDialog& dialog = std::get<1>(info.param);
                             return fmt::format("{}{}_{}", dialog.On->Name, dialog.Name, std::get<0>(info.param).Name);
                         });

} // namespace
