/*
 * Puts functions into the social slots of MenuHooks, through which a caller reaches the chat,
 * ranks, team rooms and friend search without knowing their classes. FillSocialHooks has to run
 * before a slot can lead to them. The panel slots expect a node that carries the matching
 * component, while the chat and friend slots look for a live instance and do nothing without one.
 */
#include "ui/social/SocialHooks.h"

#include "ui/menu/hooks/SocialScreens.h"
#include "ui/social/chat/ChatMgr.h"
#include "ui/social/friends/MakeFriendsUIMgr.h"
#include "ui/social/ranks/RankSceneMgr.h"
#include "ui/social/rooms/InviteJoinTeamDialogMgr.h"
#include "ui/social/rooms/TeamBattleMgr.h"

namespace {

void MarkFriendAsked(std::int64_t playerId) {
    const Ref<MakeFriendsUIMgr> search = MakeFriendsUIMgr::Ins;
    if (search && search->GetNode()->Active()) {
        // The mark is set before the refresh, so that the refreshed list can take it into account.
        search->HasDeal[playerId] = true;
        search->RefreshList();
    }
}

} // namespace

void FillSocialHooks() {
    SocialScreens& hooks = MenuHooks::Social;
    hooks.CloseChatQuietly.Fill([] {
        if (ChatMgr::Ins) {
            ChatMgr::Ins->CloseWithouSound();
        }
    });
    hooks.ShowFriendRank.Fill([](const Ref<Node>& panel) { panel->Get<RankSceneMgr>()->ShowFriendRank(); });
    hooks.InitNewTeamRoom.Fill([](const Ref<Node>& panel, const Msg::Player4ClanMatch& host, std::int64_t roomId) {
        panel->Get<TeamBattleMgr>()->Init(host, roomId);
    });
    hooks.InitJoinedTeamRoom.Fill([](const Ref<Node>& panel, const Msg::JoinTeamBattleRoomA& room,
                                     std::int64_t roomId) { panel->Get<TeamBattleMgr>()->Init(room, roomId); });
    hooks.InitTeamInvitation.Fill([](const Ref<Node>& dialog, std::int64_t roomId, const std::string& host) {
        dialog->Get<InviteJoinTeamDialogMgr>()->Init(roomId, host);
    });
    hooks.MarkFriendAsked.Fill(&MarkFriendAsked);
}
