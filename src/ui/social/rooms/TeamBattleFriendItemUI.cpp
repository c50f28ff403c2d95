/*
 * Fills one row of the list beside a team room and carries out its action. ScrollCellIndex copies
 * a friend or clan member from TeamBattleFriendListMgr into the row and decides from his state and
 * the room whether a button is due. OnFrame keeps the cooldown current, and ShowCoolDown combines
 * it with that decision. A press sends an invitation or an application, or opens a prompt for the
 * platform's invitation, and then starts the cooldown in the list, which keeps it by player id.
 */
#include "ui/social/rooms/TeamBattleFriendItemUI.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "platform/plugin/MorvanePlugin.h"
#include "rules/TeamBand.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/SocialRows.h"
#include "ui/social/rooms/RoomTips.h"
#include "ui/social/rooms/TeamBattleFriendListMgr.h"
#include "ui/social/rooms/TeamBattleMgr.h"
#include "ui/widgets/AvatarMgr.h"
#include "ui/widgets/FriendState.h"
#include "ui/widgets/RowParity.h"

#include <cmath>

REGISTER(TeamBattleFriendItemUI);

namespace {

constexpr int Seats = 5;
// Positions in BtnBgs, which needs at least three sprites, as at() throws beyond its end.
constexpr size_t InviteLook = 0;
constexpr size_t ApplyLook = 1;
constexpr size_t PlatformLook = 2;

} // namespace

// The same row is bound to one person after another, so each binding sets every stored field;
// without the list or the room it keeps what it had.
void TeamBattleFriendItemUI::ScrollCellIndex(int index) {
    const Ref<TeamBattleFriendListMgr> list = TeamBattleFriendListMgr::Ins;
    const Ref<TeamBattleMgr> room = TeamBattleMgr::Ins;
    if (!list || !room) {
        return;
    }
    int score = 0;
    std::string avatar;
    if (list->State == TeamBattleFriendListMgr::ClanMembers) {
        const Msg::Player4Clan& member = list->ClanMList.at(index);
        PlayerId = member.id();
        PlayerState = member.state();
        ShownName = Markup::Literal(member.name());
        // Clears what a friend shown earlier in this row may have left, as clan members have no
        // platform id here.
        PlatformId.clear();
        score = member.score();
        avatar = member.region();
        Name->SetLiteral(member.name());
    } else {
        const MyFriend& companion = *list->FriendList.at(index);
        PlayerId = companion.id;
        PlayerState = companion.state;
        ShownName = SocialRows::NameOf(companion);
        PlatformId = companion.yiriId;
        score = companion.score;
        avatar = companion.avatar;
        Name->SetText(ShownName);
    }
    GetNode()->SetName(fmt::format("Invitee{}", PlayerId));
    ShowRowParity(Bg, index);
    SocialRows::ShowLeague(*LvIcon, score);
    AvatarMgr::AddAvatarMgr(avatar, Avatar);
    FriendState::Show(*State, StateColors, PlayerState, true);
    // The first player in the room sets the score that the band is built from; an empty room
    // counts as 0.
    const int hostScore = room->Players.empty() ? 0 : room->Players.front().score();
    const Ref<Image> look = Btn->Get<Image>();
    if (PlayerState == FriendState::Online) {
        BtnText->Show("[[invite]]", {});
        look->SetSprite(BtnBgs.at(InviteLook));
        // An invitation is offered only if the score lies in the band that TeamBand builds for the
        // host's score.
        needShowBtn = TeamBand::Of(CfgMgr::All(), hostScore).Admits(score);
    } else if (PlayerState == FriendState::InRoom) {
        BtnText->Show("[[apply_join]]", {});
        look->SetSprite(BtnBgs.at(ApplyLook));
        // Applying elsewhere is offered only to a host who is alone in his room; with a second
        // player in it the button stays hidden.
        needShowBtn = room->IsHost && room->Players.size() == 1;
    } else if (PlayerState > 0 && list->State == TeamBattleFriendListMgr::Friends) {
        BtnText->Show("[[invite_online]]", {});
        look->SetSprite(BtnBgs.at(PlatformLook));
        // The platform can only be asked about a friend whose platform id is known.
        needShowBtn = !PlatformId.empty();
    } else {
        needShowBtn = false;
    }
    ShowCoolDown();
}

void TeamBattleFriendItemUI::OnFrame() {
    if (TeamBattleFriendListMgr::Ins && PlayerId != 0) {
        ShowCoolDown();
    }
}

// The list must exist here, and both callers check that. Seconds are rounded up: 2.3 left shows 3
// and 0.4 shows 1, and the button returns only when nothing is left.
void TeamBattleFriendItemUI::ShowCoolDown() {
    const float left = TeamBattleFriendListMgr::Ins->CoolDownOf(PlayerId);
    CdText->GetNode()->SetActive(left > 0);
    CdText->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    Btn->SetActive(needShowBtn && left <= 0);
}

bool TeamBattleFriendItemUI::RoomIsFull() const {
    // With five seats, four players still leave room for one; without a room screen the answer is
    // false.
    return TeamBattleMgr::Ins && std::ssize(TeamBattleMgr::Ins->Players) >= Seats;
}

void TeamBattleFriendItemUI::BtnOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    const Ref<TeamBattleFriendListMgr> list = TeamBattleFriendListMgr::Ins;
    if (!list || !TeamBattleMgr::Ins) {
        return;
    }
    const int64_t player = PlayerId;
    // Tested before the seats, because an application leads to the other player's room and a full
    // room here does not matter.
    if (PlayerState < 0) {
        MenuMgr::Ins->Start(IApplyJoinTeamBattleRoom(player));
    } else if (RoomIsFull()) {
        MenuMgr::Ins->ShowTips("[[team_full_tips]]");
        // Leaves before the cooldown starts, so the player can be invited as soon as a seat is
        // free.
        return;
    } else if (PlayerState == FriendState::Online) {
        // Started on MenuMgr as a static task with a copied id, so the request uses nothing of the
        // row, which may show someone else before the answer comes.
        MenuMgr::Ins->Start(IInviteJoinTeamBattleRoom(player));
    } else {
        // The platform's invitation goes to the friend of the press, whatever the row shows later.
        const std::string openId = PlatformId;
        // Taken at the press, so confirming the prompt later still invites into this room.
        const int64_t roomId = TeamBattleMgr::Ins->RoomId;
        const Ref<PromptDialogMgr> prompt = MenuMgr::Ins->ShowPromptDialog("[[invite_online_tips]]", 2);
        prompt->SetParams({ShownName});
        prompt->SetBtn1ClickedEvent({MenuMgr::Ins.Get(), [openId, roomId] {
                                         MorvanePlugin::Instance()->Invite(openId, roomId);
                                         MenuMgr::Ins->ShowTips("[[invite_join_team_tips]]");
                                     }});
    }
    // Starts without waiting for an answer, and for the platform's invitation as soon as the
    // prompt is open.
    list->StartCoolDown(player);
}

Task<> TeamBattleFriendItemUI::IInviteJoinTeamBattleRoom(int64_t playerId) {
    const LoadingGuard loading;
    RoomTips::Tell(co_await MainClient::Ins->InviteJoinTeamBattleRoom(playerId));
}

Task<> TeamBattleFriendItemUI::IApplyJoinTeamBattleRoom(int64_t playerId) {
    const LoadingGuard loading;
    RoomTips::Tell(co_await MainClient::Ins->ApplyJoinTeamBattleRoom(playerId));
}

void TeamBattleFriendItemUI::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    // An id of 0 means that the row has not been bound to anyone yet.
    if (PlayerId != 0) {
        PlayerInfoSceneMgr::Open(PlayerId);
    }
}
