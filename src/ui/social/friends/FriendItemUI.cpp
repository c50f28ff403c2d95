/*
 * Fills one row of the friend list and carries out its buttons. A row keeps the friend's record
 * for the profile, gold and delete actions, and his index for the chat. Gold and deletion wait for
 * the server and then update the list through FriendsUIMgr, if it still exists. Rows are reused,
 * so work that outlasts a tap carries the friend's id with it.
 */
#include "ui/social/friends/FriendItemUI.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/SocialRows.h"
#include "ui/social/chat/FriendChatMgr.h"
#include "ui/social/friends/FriendsUIMgr.h"
#include "ui/widgets/AvatarMgr.h"
#include "ui/widgets/FriendState.h"
#include "ui/widgets/RowParity.h"

#include <algorithm>

REGISTER(FriendItemUI);

void FriendItemUI::ScrollCellIndex(int index) {
    Init(index);
}

void FriendItemUI::Init(int index) {
    Index = index;
    const Ref<FriendsUIMgr> mgr = FriendsUIMgr::Ins;
    if (!mgr) {
        return;
    }
    Friend = mgr->FriendList.at(index);
    GetNode()->SetName(fmt::format("Friend{}", Friend->id));
    ShowRowParity(Bg, index);
    Name->SetText(SocialRows::NameOf(*Friend));
    SocialRows::ShowLeague(*LvIcon, Friend->score);
    AvatarMgr::AddAvatarMgr(Friend->avatar, Avatar);
    FriendState::Show(*State, StateColors, Friend->state);
    DelBtn->SetActive(Friend->yiriId.empty());
    // The button goes once gold has been sent, which is why ISendGold redraws the rows.
    SendGoldBtn->SetActive(!Friend->isSendedGold);
    ChatBtn->Find("Image")->SetActive(std::ranges::count(GameData::NewFriendMessage, Friend->id) > 0);
}

void FriendItemUI::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    if (Friend) {
        PlayerInfoSceneMgr::Open(Friend->id);
    }
}

void FriendItemUI::SendGold() {
    Audio::Play(SoundMgr::ButtonOn);
    if (Friend) {
        Start(ISendGold(Friend->id));
    }
}

Task<> FriendItemUI::ISendGold(int64_t friendId) {
    const LoadingGuard loading;
    // If the answer is false, neither the rows nor the tip are touched.
    if (co_await MainClient::Ins->SendGold(friendId)) {
        if (FriendsUIMgr::Ins) {
            FriendsUIMgr::Ins->RefreshList();
        }
        MenuMgr::Ins->ShowTips("[[send_gold_tips]]");
    }
}

void FriendItemUI::DelFriend() {
    Audio::Play(SoundMgr::ButtonOn);
    if (!Friend) {
        return;
    }
    // The row may show another friend by the time the prompt is answered.
    const int64_t friendId = Friend->id;
    const Ref<PromptDialogMgr> prompt = MenuMgr::Ins->ShowPromptDialog("[[del_friend_tips]]", 2);
    // The name goes in as a literal, so signs in it aren't taken for markup.
    prompt->SetParams({Markup::Literal(Friend->name)});
    // Nothing is deleted until button 1 of the prompt is pressed. The deletion then runs on
    // MenuMgr with the id alone, so it doesn't depend on this row.
    prompt->SetBtn1ClickedEvent({MenuMgr::Ins.Get(), [friendId] { MenuMgr::Ins->Start(IDel(friendId)); }});
}

Task<> FriendItemUI::IDel(int64_t friendId) {
    const LoadingGuard loading;
    co_await MainClient::Ins->DelFriend(friendId);
    // The erase must come before InitList, which fills the rows from MyFriends.
    GameData::MyFriends.erase(friendId);
    if (FriendsUIMgr::Ins) {
        FriendsUIMgr::Ins->InitList();
    }
}

void FriendItemUI::ShowChat() {
    Audio::Play(SoundMgr::ButtonOn);
    const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("FriendChatDialog");
    if (dialog) {
        // The index is a place in FriendList, where SetCurIndex looks the friend up again. True
        // makes the chat also build its own list of friends, which a newly opened dialog still
        // lacks.
        dialog->Get<FriendChatMgr>()->SetCurIndex(Index, true);
    }
}
