/*
 * Fills one row of the player search and sends a friend request from it. MakeFriendsUIMgr holds
 * the players found and, by id, who has been asked already; the row reads both when it is filled
 * and marks the latter on a tap.
 */
#include "ui/social/friends/MakeFriendsItemUI.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/SocialRows.h"
#include "ui/social/friends/MakeFriendsUIMgr.h"
#include "ui/widgets/AvatarMgr.h"
#include "ui/widgets/FriendState.h"
#include "ui/widgets/FriendTips.h"
#include "ui/widgets/RowParity.h"

REGISTER(MakeFriendsItemUI);

void MakeFriendsItemUI::ScrollCellIndex(int index) {
    Init(index);
}

void MakeFriendsItemUI::Init(int index) {
    Index = index;
    const Ref<MakeFriendsUIMgr> mgr = MakeFriendsUIMgr::Ins;
    if (!mgr) {
        return;
    }
    Friend = mgr->FriendList.at(index);
    GetNode()->SetName(fmt::format("Player{}", Friend->id));
    ShowRowParity(Bg, index);
    Name->SetText(SocialRows::NameOf(*Friend));
    SocialRows::ShowLeague(*LvIcon, Friend->score);
    AvatarMgr::AddAvatarMgr(Friend->avatar, Avatar);
    ScoreText->SetText(std::to_string(Friend->score));
    FriendState::Show(*State, StateColors, Friend->state);
    // A player already asked stays without the button when his row is filled again.
    Btn->SetActive(!mgr->HasDeal[Friend->id]);
}

void MakeFriendsItemUI::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    if (Friend) {
        PlayerInfoSceneMgr::Open(Friend->id);
    }
}

void MakeFriendsItemUI::MakeFriend() {
    Audio::Play(SoundMgr::ButtonOn);
    if (Friend) {
        // Hidden before the answer comes, so a second tap can't send the request twice.
        Btn->SetActive(false);
        if (MakeFriendsUIMgr::Ins) {
            // Remembered by player and not by row, as rows are reused while scrolling.
            MakeFriendsUIMgr::Ins->HasDeal[Friend->id] = true;
        }
        // Runs on MenuMgr with the id alone, so it doesn't depend on this row.
        MenuMgr::Ins->Start(IMakeFriend(Friend->id));
    }
}

Task<> MakeFriendsItemUI::IMakeFriend(int64_t playerId) {
    const LoadingGuard loading;
    FriendTips::Show(co_await MainClient::Ins->MakeFriends(playerId));
}
