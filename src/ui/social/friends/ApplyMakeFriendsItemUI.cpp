/*
 * Shows one waiting friend request and sends the player's answer to it. Both buttons meet in
 * DealApply, which starts IDealApply with the asker's id. On success the request leaves GameData
 * and the request list is rebuilt; an accepted asker also joins the friends. On failure a prompt
 * appears and the request stays where it is.
 */
#include "ui/social/friends/ApplyMakeFriendsItemUI.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/SocialRows.h"
#include "ui/social/friends/ApplyMakeFriendsMgr.h"
#include "ui/social/friends/FriendsUIMgr.h"
#include "ui/widgets/AvatarMgr.h"

REGISTER(ApplyMakeFriendsItemUI);

void ApplyMakeFriendsItemUI::ScrollCellIndex(int index) {
    Init(index);
}

void ApplyMakeFriendsItemUI::Init(int index) {
    if (!ApplyMakeFriendsMgr::Ins) {
        return;
    }
    // Kept for the taps, which then don't depend on the index still being right.
    Player = GameData::ApplyMakeFriendsList.at(index);
    GetNode()->SetName(fmt::format("Applicant{}", Player->id()));
    Bg->SetSprite(index % 2 == 0 ? BgSpr1 : BgSpr2);
    Refresh();
}

void ApplyMakeFriendsItemUI::Refresh() {
    SocialRows::ShowLeague(*LvIcon, Player->score());
    Name->SetLiteral(Player->name());
    AvatarMgr::AddAvatarMgr(Player->avatar(), Avatar);
    Score->SetText(std::to_string(Player->score()));
}

void ApplyMakeFriendsItemUI::Onclick() {
    Audio::Play(SoundMgr::ButtonOn);
    if (Player) {
        PlayerInfoSceneMgr::Open(Player->id());
    }
}

void ApplyMakeFriendsItemUI::Accept() {
    DealApply(true);
}

void ApplyMakeFriendsItemUI::Refuse() {
    DealApply(false);
}

void ApplyMakeFriendsItemUI::DealApply(bool isAgree) {
    Audio::Play(SoundMgr::ButtonOn);
    if (Player) {
        // Runs on MenuMgr and takes the id alone, so it doesn't depend on this row, which may show
        // another request before the answer comes.
        MenuMgr::Ins->Start(IDealApply(Player->id(), isAgree));
    }
}

Task<> ApplyMakeFriendsItemUI::IDealApply(int64_t playerId, bool isAgree) {
    const LoadingGuard loading;
    const Msg::DealMakeFriendApplyA answer = co_await MainClient::Ins->DealMakeFriendsApply(playerId, isAgree);
    // A full friend list has its own text; other failures show the name of the result.
    if (answer.rlt() == Msg::DealMakeFriendApplyA::Err_Friends_Full) {
        MenuMgr::Ins->ShowPromptDialog("[[friends_full_tips]]", 1);
        co_return;
    }
    if (answer.rlt() != Msg::DealMakeFriendApplyA::Success) {
        MenuMgr::Ins->ShowPromptDialog(ResultName(answer.rlt()), 1);
        co_return;
    }
    // By the player, as the list may have changed while the answer was on its way.
    std::erase_if(GameData::ApplyMakeFriendsList,
                  [playerId](const auto& request) { return request->id() == playerId; });
    // The dialog may have been closed during the wait.
    if (ApplyMakeFriendsMgr::Ins) {
        ApplyMakeFriendsMgr::Ins->InitList();
    }
    if (isAgree && answer.has_friendinfo()) {
        // Stored under the friend's id, so a record already there is replaced and not doubled.
        // This must come before InitList, which copies the rows from MyFriends.
        GameData::MyFriends[answer.friendinfo().id()] = MyFriend::ParseFrom(answer.friendinfo());
        if (FriendsUIMgr::Ins) {
            FriendsUIMgr::Ins->InitList();
            // The dot goes out if that was the last request.
            FriendsUIMgr::Ins->CheckBtnDot();
        }
    }
}
