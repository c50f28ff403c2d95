#pragma once

#include "data/GameData.h"
#include "ui/menu/root/OpenScreens.h"

#include <array>
#include <cstddef>
#include <cstdint>

/// The entries of `MenuMgr` that open a full-screen panel, one for each row of `PanelTable`, in its order.
enum class Panel : uint8_t {
    Active,
    ActiveMatch,
    ActiveMatchDetail,
    ActiveMatchReward,
    Adventure,
    BattlePass,
    BossBattle,
    BossBattleFromGuild,
    Captains,
    Crew,
    Friends,
    Guild,
    GuildBattle,
    League,
    Pve,
    Rank,
    NewTeamRoom,
    JoinedTeamRoom,
    Ships,
    ShipsScene,
    ShipsDetail,
    Shop,
    BattleReady,
    BattleReadyForce,
    BattleReady4ActiveMatch,
    BattleReady4Boss,
    BattleReady4Pve,
    BattleReady4Training,
};

/// When an entry may open its panel. A guard that fails makes the entry do nothing at all.
enum class PanelGuard : uint8_t {
    Always,
    Touch,        ///< While `MenuMgr::CanTouch`.
    TouchOrChest, ///< The same, or while the chest view that this panel opened gives it back.
    TouchOrForce, ///< The same, or when the caller forces it.
};

/// What an entry asks of the server before its panel can show. Its method sends the request and keeps the answer.
enum class FetchFirst : uint8_t {
    Nothing,
    ShopWhenStale,
    BattlePassOfNewSeason,
    ClanBoss,
    NewRoom,
    MatchRewards,
};

/// What the opened panel does to the top bar.
enum class TopBar : uint8_t { Shown, Hidden, Unchanged };

struct PanelRow {
    Panel Entry;
    Screens::Name Template;
    PanelGuard Guard;
    FetchFirst Fetch;
    TopBar Bar;
    /// The screen that `GameData::OpenBoxType` names while the chest view gives this panel back.
    GameData::TOpenBoxType ChestFrom = GameData::TOpenBoxType_Menu;
};

inline constexpr std::array PanelTable = [] {
    using enum Panel;
    using enum PanelGuard;
    using enum FetchFirst;
    using enum TopBar;
    constexpr auto FromAdventure = GameData::TOpenBoxType_Adventure;
    constexpr auto FromLeague = GameData::TOpenBoxType_League;
    constexpr auto FromShop = GameData::TOpenBoxType_Shop;
    // Entry, template, guard, what it fetches first, the top bar, and for a chest guard the chest's screen.
    return std::array{
        PanelRow{Active, Screens::Active, Touch, Nothing, Shown},
        PanelRow{ActiveMatch, Screens::ActiveMatchList, Touch, Nothing, Shown},
        PanelRow{ActiveMatchDetail, Screens::ActiveMatchDetail, Touch, Nothing, Shown},
        PanelRow{ActiveMatchReward, Screens::ActiveMatchReward, Touch, MatchRewards, Shown},
        PanelRow{Adventure, Screens::Adventure, TouchOrChest, Nothing, Hidden, FromAdventure},
        PanelRow{BattlePass, Screens::BattlePass, Touch, BattlePassOfNewSeason, Shown},
        PanelRow{BossBattle, Screens::BossBattle, TouchOrForce, ClanBoss, Hidden},
        PanelRow{BossBattleFromGuild, Screens::BossBattle, Always, Nothing, Hidden},
        PanelRow{Captains, Screens::Captains, Touch, Nothing, Shown},
        PanelRow{Crew, Screens::Crew, Touch, Nothing, Shown},
        PanelRow{Friends, Screens::Friends, Touch, Nothing, Shown},
        PanelRow{Guild, Screens::Guild, Touch, Nothing, Shown},
        PanelRow{GuildBattle, Screens::Guild, Always, Nothing, Unchanged},
        PanelRow{League, Screens::League, TouchOrChest, Nothing, Shown, FromLeague},
        PanelRow{Pve, Screens::Pve, Touch, Nothing, Shown},
        PanelRow{Rank, Screens::Rank, Touch, Nothing, Shown},
        PanelRow{NewTeamRoom, Screens::TeamBattle, Touch, NewRoom, Hidden},
        PanelRow{JoinedTeamRoom, Screens::TeamBattle, Always, Nothing, Hidden},
        PanelRow{Ships, Screens::ShipsView, Touch, Nothing, Shown},
        PanelRow{ShipsScene, Screens::ShipsScene, Touch, Nothing, Shown},
        PanelRow{ShipsDetail, Screens::ShipsDetail, Touch, Nothing, Shown},
        PanelRow{Shop, Screens::Shop, TouchOrChest, ShopWhenStale, Unchanged, FromShop},
        PanelRow{BattleReady, Screens::BattleReady, Always, Nothing, Hidden},
        PanelRow{BattleReadyForce, Screens::BattleReady, Always, Nothing, Hidden},
        PanelRow{BattleReady4ActiveMatch, Screens::BattleReady, Touch, Nothing, Hidden},
        PanelRow{BattleReady4Boss, Screens::BattleReady, Touch, Nothing, Unchanged},
        PanelRow{BattleReady4Pve, Screens::BattleReady, Touch, Nothing, Hidden},
        PanelRow{BattleReady4Training, Screens::BattleReady, Always, Nothing, Hidden},
    };
}();

constexpr const PanelRow& RowOf(Panel panel) {
    return PanelTable.at(static_cast<std::size_t>(panel));
}

static_assert(
    [] {
        for (std::size_t index = 0; index < PanelTable.size(); ++index) {
            if (static_cast<std::size_t>(PanelTable.at(index).Entry) != index) {
                return false;
            }
        }
        return true;
    }(),
    "each row of PanelTable stands at the place of its entry");
