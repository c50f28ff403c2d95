#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>

/// The screens that the menu opens and that other screens ask about, by the names of their templates under "Scenes/".
namespace Screens {
using Name = std::string_view;
constexpr Name Active = "ActivePanel";
constexpr Name ActiveMatchDetail = "ActiveMatchDetailPanel";
constexpr Name ActiveMatchList = "ActiveMatchListPanel";
constexpr Name ActiveMatchReward = "ActiveMatchRewardPanel";
constexpr Name Adventure = "AdventurePanel";
constexpr Name BattlePass = "BattlePassPanel";
constexpr Name BattleReady = "BattleReadyPanel";
constexpr Name BossBattle = "BossBattlePanel";
constexpr Name Captains = "CaptainsPanel";
constexpr Name ChooseBattleMode = "ChooseBattleMode";
constexpr Name Crew = "CrewPanel";
constexpr Name Friends = "FriendsPanel";
constexpr Name Guild = "GuildPanel";
constexpr Name InviteJoinTeam = "InviteJoinTeamDialog";
constexpr Name League = "LeaguePanel";
constexpr Name MenuGuide = "GuidePanel";
constexpr Name OpenBox = "OpenBoxPanel";
constexpr Name OpenBoxLineUp = "OpenBoxLineUpPanel";
constexpr Name OnHookReward = "OnHookRewardPanel";
constexpr Name Pve = "PvePanel";
constexpr Name Rank = "RankPanel";
constexpr Name ShipsDetail = "ShipsDetailPanel";
constexpr Name ShipsScene = "ShipsScenePanel";
constexpr Name ShipsView = "ShipsViewPanel";
constexpr Name Shop = "ShopPanel";
constexpr Name Sign = "SignPanel";
constexpr Name Tasks = "DailyTaskPanel";
constexpr Name TeamBattle = "TeamBattlePanel";
constexpr Name WeekRankReward = "WeekRankRewardPanel";

/// Where the template of a screen lies among the resources.
std::string PathOf(Name name);
} // namespace Screens

/// Which of the menu's panels and dialogs are open, so that one screen can find, hide or close another without knowing
/// its class. The menu enters whatever it opens; a screen counts as gone from the moment that it is destroyed.
class OpenScreens {
public:
    static void Enter(Screens::Name name, const Ref<Node>& root);

    /// The root of the one opened last, hidden or not; null if there is none.
    static Ref<Node> Find(Screens::Name name);
    static bool Exists(Screens::Name name) { return static_cast<bool>(Find(name)); }

    /// These do nothing to a screen that is not open.
    static void Hide(Screens::Name name);
    static void Close(Screens::Name name);

    /// Whether the clan screen is open with the player inside one of its battle rooms.
    static bool IsInClanRoom() { return InClanRoom && Exists(Screens::Guild); }

    // The clan screen keeps these two up to date.
    static inline bool InClanRoom = false;
    static inline bool ClanRoomSelected = false;
};
