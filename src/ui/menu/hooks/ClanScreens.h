#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"
#include "ui/menu/hooks/Hook.h"

struct MyActiveMatchInfo;

/// What the menu, its profile among it, and the other features' screens ask of the clan's: the chat dialog's clan tabs
/// and the battle preparation. No feature includes another, so these reach the clan's screens only through the hooks.
struct ClanScreens {
    /// Shows the clan boss that the server has just sent on his page.
    Hook<void(const Ref<Node>& panel, const Msg::GetClanBossInfoA& boss)> InitBoss{"InitBoss"};
    /// Shows the clan's battle rooms on the clan scene, and joins that room unless it is 0.
    Hook<void(const Ref<Node>& panel, std::int64_t roomId)> ShowBattleRoomFromChat{"ShowBattleRoomFromChat"};

    // The chat dialog's clan tabs, which hold the clan's own lists: its talk, its board of requests and its rooms

    Hook<void(const Ref<Node>& talk)> ClearTalk{"ClearTalk"};
    Hook<void(const Ref<Node>& talk)> RebuildTalk{"RebuildTalk"};
    Hook<void(const Ref<Node>& board)> ClearBoard{"ClearBoard"};
    /// Rebuilds the board with the clan's entries of that kind, if it is on screen.
    Hook<void(const Ref<Node>& board, Msg::ClanChatType kind)> RebuildBoard{"RebuildBoard"};
    /// Each request row of the board re-checks whether the player rests after a gift.
    Hook<void(const Ref<Node>& board)> CheckBoardGifts{"CheckBoardGifts"};
    Hook<void(const Ref<Node>& rooms)> RebuildRoomLines{"RebuildRoomLines"};

    // The battle preparation
    /// The clan-battle match that the clan's rooms follow: the one the rooms' list shows, or else the soonest.
    Hook<Shared<MyActiveMatchInfo>()> ClanBattleMatch{"ClanBattleMatch"};

    // The profile
    /// Whether the dialog that invites players into the clan is open.
    Hook<bool()> IsInviting{"IsInviting"};
};

namespace MenuHooks {
inline ClanScreens Clan;
} // namespace MenuHooks
