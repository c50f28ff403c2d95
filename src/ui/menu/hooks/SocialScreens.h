#pragma once

#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"
#include "ui/menu/hooks/Hook.h"

#include <cstdint>
#include <string>

/// What the menu asks of the social screens: the chat, the rankings and the team rooms.
struct SocialScreens {
    /// Closes the chat, if it is open, without its sound.
    Hook<void()> CloseChatQuietly{"CloseChatQuietly"};
    /// Turns the ranking panel to the friends' ranking.
    Hook<void(const Ref<Node>& panel)> ShowFriendRank{"ShowFriendRank"};
    /// Fills the team room that the player has just made, with himself as its host.
    Hook<void(const Ref<Node>& panel, const Msg::Player4ClanMatch& host, std::int64_t roomId)> InitNewTeamRoom{
        "InitNewTeamRoom"};
    /// Fills the team room that the player has just joined.
    Hook<void(const Ref<Node>& panel, const Msg::JoinTeamBattleRoomA& room, std::int64_t roomId)> InitJoinedTeamRoom{
        "InitJoinedTeamRoom"};
    /// Shows the invitation of that player into his team room.
    Hook<void(const Ref<Node>& dialog, std::int64_t roomId, const std::string& host)> InitTeamInvitation{
        "InitTeamInvitation"};

    // The profile
    /// The player was asked for friendship: the search for players, while it shows, marks him so and redraws.
    Hook<void(std::int64_t playerId)> MarkFriendAsked{"MarkFriendAsked"};
};

namespace MenuHooks {
inline SocialScreens Social;
} // namespace MenuHooks
