/*
 * Keeps the list of friends or clan members beside a team room, and the cooldown of each player
 * already asked. ReloadList empties everything and fills it again for the chosen tab; clan members
 * come from GameData::TempClan, after a request if that holds another clan or none. State changes
 * arrive from Presence and from the server's notice, and both end in RefreshPlayerState. The rows
 * read the lists and cooldowns through Ins.
 */
#include "ui/social/rooms/TeamBattleFriendListMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/audio/Audio.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/widgets/FriendState.h"

#include <algorithm>

REGISTER(TeamBattleFriendListMgr);

void TeamBattleFriendListMgr::OnCreate() {
    Ins = this;
    Presence::TeamBattleFriendList.Enter(this);
    Presence::TeamBattleFriendList.RefreshPlayerState.Join(this, &TeamBattleFriendListMgr::RefreshPlayerState);
    MainClient::Ins->OnFriendStateChange.Join(this, &TeamBattleFriendListMgr::OnMsgFriendStateChange);
}

void TeamBattleFriendListMgr::OnDestroy() {
    Ins = nullptr;
}

void TeamBattleFriendListMgr::OnFrame() {
    // Counts down for every id, whether or not its row is on screen. With 0.01 left, a frame of
    // 0.016 seconds gives 0, not a negative rest.
    for (auto& [id, left] : OptCds) {
        left = std::max(0.0f, left - static_cast<float>(Time::Delta()));
    }
}

float TeamBattleFriendListMgr::CoolDownOf(int64_t id) const {
    const auto found = OptCds.find(id);
    // A player never asked has no entry and counts as free.
    return found != OptCds.end() ? found->second : 0;
}

void TeamBattleFriendListMgr::StartCoolDown(int64_t id) {
    OptCds[id] = static_cast<float>(CfgMgr::Settings<Config::team_battle_config>()->team_opt_cd());
}

void TeamBattleFriendListMgr::ChangeStateBtnOnclick(int index) {
    if (index == State) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    ChangeState(index);
}

void TeamBattleFriendListMgr::ChangeState(int state) {
    State = state;
    Tabs->Show(state);
    ReloadList();
}

void TeamBattleFriendListMgr::ReloadList() {
    FriendList.clear();
    ClanMList.clear();
    NoText->SetActive(false);
    // The rows look up FriendList and ClanMList by index, so the view drops to no rows when the
    // lists are emptied.
    ListView->Show(0);
    if (State == Friends) {
        for (const auto& [id, companion] : GameData::MyFriends) {
            FriendList.push_back(companion);
        }
        std::ranges::sort(FriendList, FriendState::InOrder());
        ListView->Show(static_cast<int>(FriendList.size()));
        return;
    }
    if (GameData::MyPlayerInfo->clanTag.empty()) {
        NoText->SetActive(true);
        return;
    }
    // The clan loaded last is used again if it is the player's own, which saves a request.
    if (GameData::TempClan && GameData::TempClan->tag() == GameData::MyPlayerInfo->clanTag) {
        ShowClanMembers();
    } else {
        Start(GetClanInfo());
    }
}

Task<> TeamBattleFriendListMgr::GetClanInfo() {
    // Copied before the wait, so the answer is checked against the clan that was asked for even if
    // the player's tag changes meanwhile.
    const std::string tag = GameData::MyPlayerInfo->clanTag;
    bool found = false;
    {
        const LoadingGuard loading;
        const Msg::ClanInfoA answer = co_await MainClient::Ins->ClanData(tag);
        // The members are listed only from an answer about the clan asked for.
        found = answer.success() && answer.clandata().tag() == tag;
    }
    // The tab may have changed during the request; showing the members then would put clan rows
    // under the friends tab.
    if (found && State == ClanMembers) {
        ShowClanMembers();
    }
}

void TeamBattleFriendListMgr::ShowClanMembers() {
    ClanMList.clear();
    if (GameData::TempClan) {
        for (const Msg::Player4Clan& member : GameData::TempClan->members()) {
            // The player himself is left out, as he cannot be invited by himself.
            if (!GameData::IsMe(member.id())) {
                ClanMList.push_back(member);
            }
        }
    }
    std::ranges::sort(ClanMList, FriendState::InOrder());
    ListView->Show(static_cast<int>(ClanMList.size()));
}

void TeamBattleFriendListMgr::RefreshPlayerState(int64_t id, int state) {
    if (State == ClanMembers) {
        const auto member = std::ranges::find(ClanMList, id, &Msg::Player4Clan::id);
        if (member != ClanMList.end()) {
            // Changes the copy in ClanMList only; the members in GameData::TempClan keep their
            // state.
            member->set_state(state);
        }
    } else {
        const auto companion = std::ranges::find(FriendList, id, &MyFriend::id);
        if (companion != FriendList.end()) {
            (*companion)->state = state;
        }
    }
    // Redraws the rows without sorting again, so a changed state moves nobody until the next
    // ReloadList.
    ListView->RefreshCells();
}

void TeamBattleFriendListMgr::OnMsgFriendStateChange(const Msg::NotifyFriendStateChange& change) {
    RefreshPlayerState(change.friendid(), change.state());
}
