/*
 * Applies the main server's clan pushes to the clan data held in `GameData`, then tells the
 * screens. Chat entries do double duty: besides being stored for display, those about joining,
 * leaving, expulsion and jobs also change the member list. Match rooms are kept by id, and later
 * arrivals and departures alter the stored room. Data is changed before the matching signals are
 * raised, since many of these carry no data and their listeners must read the new state.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "data/Presence.h"
#include "data/account/AttributionMgr.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "net/ClanUpdates.h"
#include "net/Hotfix.h"

#include <algorithm>

namespace {

// Positions in the comma records of clan chat entries.
constexpr size_t PartsReceivedField = 4;
// Counted from zero, so a line has to have at least four fields to carry a job.
constexpr size_t NewJobField = 3;

constexpr int StateOnJoiningRoom = 1;

/// A donation request is pushed again whenever somebody gives to it.
bool IsProgressOfRequest(const Msg::ClanChat& entry) {
    // The type is tested first because other entries need not have this field. A request whose
    // fifth field is 0 is new, and one with 3 there has already received something.
    return entry.msgtype() == Msg::CCT_Request && Parse<int>(Split(entry.msg(), ',').at(PartsReceivedField)) != 0;
}

void MarkUnseen(const Msg::ClanChat& entry) {
    const bool fromOther = !GameData::IsMe(entry.senderid());
    // The count rises only while the chat is closed, but the tab below is marked even when it is
    // open.
    if (fromOther && !Presence::GuildChat.Active()) {
        ++GameData::NewGuidMessageNum;
    }
    // A battle result marks its tab even if the player sent it, unlike the other types.
    if (fromOther || entry.msgtype() == Msg::CCT_BattleResult) {
        GameData::NewGuidMessageTypes[GameData::TabOf(entry.msgtype())] = true;
    }
    ClanUpdates::RefreshBadges();
    Presence::MainScene.CheckWorldChatDot.Raise();
    Presence::GuildScene.CheckChatDot.Raise(true);
    Presence::Chat.CheckDots.Raise();
}

// Needs `GameData::MyClan`, which `OnClanChatDo` has checked. The member list may be absent, and
// then only the count changes.
void RemoveMember(int64_t id) {
    if (const Shared<Msg::ClanData> clan = GameData::OwnClanData()) {
        auto& members = *clan->mutable_members();
        const auto member =
            std::ranges::find(members.pointer_begin(), members.pointer_end(), id, &Msg::Player4Clan::id);
        if (member != members.pointer_end()) {
            // RemoveLast keeps the entry's memory, which a row of a member list may still point at.
            std::rotate(member, member + 1, members.pointer_end());
            // With A, B and C in the list and A leaving, the rotation gives B, C, A. The last
            // entry is then the one to drop, and the others keep their order.
            members.RemoveLast();
        }
    }
    // The lower bound keeps the count from going negative: 5 becomes 4, and 0 stays 0.
    GameData::MyClan->set_membernum(std::max(GameData::MyClan->membernum(), 1) - 1);
    ClanUpdates::RefreshMemberLists();
}

void ChangeJob(int64_t id, Msg::ClanJob job) {
    if (GameData::IsMe(id)) {
        // The player's own job is held here as well as in the member entry below, and both have to
        // change together.
        GameData::MyPlayerInfo->clanJob = job;
        Presence::GuildChat.CheckBtn4Enable.Raise();
    }
    if (const auto member = GameData::GetClanMemberById(id)) {
        member->set_clanjob(job);
    }
    if (Presence::GuildInfo.ShowsOwnClan()) {
        Presence::GuildInfo.Init.Raise(GameData::TempClan, true);
    }
    if (Presence::GuildMain.Active()) {
        Presence::GuildMain.Init.Raise(true);
    }
}

/// An older form of the line names only the member and carries no job.
void ApplyJobLine(const Msg::ClanChat& entry) {
    const std::vector<std::string> fields = Split(entry.msg(), ',');
    if (fields.size() > NewJobField) {
        ChangeJob(entry.senderid(), ClanUpdates::ParseJob(fields.at(NewJobField)));
    }
}

void CloseRoom(int64_t roomId, int64_t hostId) {
    if (GameData::IsMe(hostId)) {
        AttributionMgr::SendEvent(AttributionMgr::TeamDissolution);
    }
    // Erased before the signals, so that screens which redraw from `ClanMatchRooms` no longer find
    // the room.
    GameData::ClanMatchRooms.erase(roomId);
    Presence::GuildScene.ChangeBattleNum.Raise();
    Presence::BattleReady.DestroyById.Raise(roomId);
    if (Presence::GuildBattle.Active()) {
        Presence::GuildBattle.Init.Raise(true);
    }
    ClanUpdates::RefreshBadges();
}

} // namespace

void MainClient::OnClanChatDo(const Msg::ClanChat& entry) {
    PATCH_POINT_CALL(MainClient::OnClanChatDo, entry);
    if (!GameData::MyClan) {
        return;
    }
    const bool isProgress = IsProgressOfRequest(entry);
    // An entry whose id is already known replaces the stored one instead of adding a second.
    GameData::ClanChats[entry.id()] = MyClanChat::ParseFrom(entry);
    if (!isProgress) {
        MarkUnseen(entry);
    }
    switch (entry.msgtype()) {
    case Msg::CCT_Join:
        // The entry gives only the sender's id, so a separate task fetches the member. This
        // handler does not wait for it, and `OnClanChat` may be raised before the member is known.
        Start(IGetPlayer4Clan(entry.senderid()));
        break;
    case Msg::CCT_Leave:
    case Msg::CCT_Expel:
        RemoveMember(entry.senderid());
        break;
    case Msg::CCT_ChangeJob:
        ApplyJobLine(entry);
        break;
    default:
        break;
    }
    // Comes after the switch, so that listeners see a departure or a new job already applied.
    OnClanChat.Raise(entry);
}

void MainClient::OnApplyJoinClanDo(const Msg::NotifyApplyJoinClan& application) {
    PATCH_POINT_CALL(MainClient::OnApplyJoinClanDo, application);
    GameData::ApplyJoinPlayers.push_back(MakeShared<Msg::Player4Clan>(application.applyplayer()));
    // The badges are refreshed only while the list of applications is not open, but
    // `OnApplyJoinClan` is raised in both cases.
    if (!Presence::ApplyJoinGuild.Active()) {
        ClanUpdates::RefreshBadges();
        Presence::GuildScene.CheckChatDot.Raise(true);
    }
    OnApplyJoinClan.Raise(application);
}

void MainClient::OnInviteInfoDo(const Msg::InviteInfo& invitation) {
    PATCH_POINT_CALL(MainClient::OnInviteInfoDo, invitation);
    GameData::InviteList.push_back(MakeShared<Msg::InviteInfo>(invitation));
    Presence::MainScene.CheckWorldChatDot.Raise();
    OnInviteInfo.Raise(invitation);
}

void MainClient::OnClanMatchRoomDo(const Msg::ClanMatchRoom& room) {
    PATCH_POINT_CALL(MainClient::OnClanMatchRoomDo, room);
    // A push for a known room id replaces the whole room, including the players and states that
    // arrivals have added.
    GameData::ClanMatchRooms[room.roomid()] = MyClanMatchRoom::ParseFrom(room);
    ClanUpdates::RefreshBadges();
    OnClanMatchRoom.Raise(MyClanMatchRoom::ParseFrom(room));
}

void MainClient::OnMsgClanMatchRoomPlayerIn(const Msg::ClanMatchRoomPlayerIn& arrival) {
    PATCH_POINT_CALL(MainClient::OnMsgClanMatchRoomPlayerIn, arrival);
    const Shared<MyClanMatchRoom> room = GameData::ClanMatchRooms.ValueOr(arrival.roomid());
    if (!room) {
        return;
    }
    room->players.push_back(MakeShared<Msg::Player4ClanMatch>(arrival.player()));
    // The player list and the states are separate, so an arrival must enter both, as a departure
    // must leave both.
    room->playerStates[arrival.player().id()] = StateOnJoiningRoom;
    if (Presence::GuildBattle.Active()) {
        Presence::GuildBattle.OnMsgClanMatchRoom.Raise(room);
        if (GameData::IsMe(arrival.player().id())) {
            Presence::GuildBattle.SetCurRoom.Raise(room->id);
        }
    }
}

void MainClient::OnMsgClanMatchRoomPlayerOut(const Msg::ClanMatchRoomPlayerOut& departure) {
    PATCH_POINT_CALL(MainClient::OnMsgClanMatchRoomPlayerOut, departure);
    const Shared<MyClanMatchRoom> room = GameData::ClanMatchRooms.ValueOr(departure.roomid());
    if (!room) {
        return;
    }
    const int64_t playerId = departure.playerid();
    // The first player in the list is the host, and the room does not survive the host's leaving.
    // With players 7 and 9, the departure of 7 closes the room, while that of 9 only shortens the
    // list. The list must not be empty here, or `at` throws.
    if (room->players.at(0)->id() == playerId) {
        CloseRoom(room->id, playerId);
        return;
    }
    room->playerStates.erase(playerId);
    std::erase(room->players, room->GetPlayerById(playerId));
    // Raised whether or not the clan battle screen is active, unlike the refresh that follows.
    if (GameData::IsMe(playerId)) {
        Presence::GuildBattle.SetCurRoom.Raise(0);
    }
    if (Presence::GuildBattle.Active()) {
        Presence::GuildBattle.OnMsgClanMatchRoom.Raise(room);
    }
}

void MainClient::OnMsgNotifyClanMemberOnOff(const Msg::NotifyClanMemberOnOff& change) {
    PATCH_POINT_CALL(MainClient::OnMsgNotifyClanMemberOnOff, change);
    // Without a clan the lookup is not made at all, and the push is dropped just as for an unknown
    // member.
    const auto member = GameData::MyClan ? GameData::GetClanMemberById(change.playerid()) : nullptr;
    if (!member) {
        return;
    }
    member->set_state(change.state());
    member->set_score(change.score());
    Presence::GuildChat.SetOnlineNum.Raise();
    Presence::GuildInfo.RefreshSelfGuildMembersList.Raise();
    if (Presence::GuildMain.Active()) {
        Presence::GuildMain.RefreshSelfGuildMembersList.Raise();
    }
    Presence::TeamBattleFriendList.RefreshPlayerState.Raise(change.playerid(), change.state());
}

void MainClient::OnMsgNotifyEditClan(const Msg::NotifyEditClan& edit) {
    PATCH_POINT_CALL(MainClient::OnMsgNotifyEditClan, edit);
    // The player's own copy of the clan's name and icon is updated even when `MyClan` is not
    // loaded.
    GameData::MyPlayerInfo->clanName = edit.name();
    GameData::MyPlayerInfo->clanIcon = edit.icon();
    if (!GameData::MyClan) {
        return;
    }
    ClanUpdates::CopySettings(edit, *GameData::MyClan);
    Presence::GuildChat.SetGuildIcon.Raise();
    Presence::GuildMain.Init.Raise(true);
    if (Presence::GuildInfo.ShowsOwnClan()) {
        Presence::GuildInfo.Init.Raise(GameData::TempClan, false);
    }
}
