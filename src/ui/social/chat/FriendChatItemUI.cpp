/*
 * Fills one row of the friend list beside the private chat and switches the chat on a tap. The
 * friend comes from the list in FriendsUIMgr and the current choice from FriendChatMgr, so a row
 * is filled only while both exist.
 */
#include "ui/social/chat/FriendChatItemUI.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/social/SocialRows.h"
#include "ui/social/chat/FriendChatMgr.h"
#include "ui/social/friends/FriendsUIMgr.h"
#include "ui/widgets/AvatarMgr.h"
#include "ui/widgets/FriendState.h"
#include "ui/widgets/RowParity.h"

#include <algorithm>

REGISTER(FriendChatItemUI);

void FriendChatItemUI::ScrollCellIndex(int index) {
    const Ref<FriendsUIMgr> friends = FriendsUIMgr::Ins;
    const Ref<FriendChatMgr> chat = FriendChatMgr::Ins;
    if (!friends || !chat) {
        return;
    }
    Index = index;
    const Shared<MyFriend> shown = friends->FriendList.at(index);
    GetNode()->SetName(fmt::format("ChatFriend{}", shown->id));
    ShowRowParity(Bg, index);
    Name->SetText(SocialRows::NameOf(*shown));
    SocialRows::ShowLeague(*LvIcon, shown->score);
    AvatarMgr::AddAvatarMgr(shown->avatar, Avatar);
    // The friend already being chatted with can't be chosen again.
    Btn->SetInteractable(shown->id != chat->CurFriendId);
    FriendState::Show(*State, StateColors, shown->state);
    Dot->SetActive(std::ranges::count(GameData::NewFriendMessage, shown->id) > 0);
}

void FriendChatItemUI::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    if (FriendChatMgr::Ins && FriendsUIMgr::Ins) {
        // False leaves the list scrolled where it is. Both lists are then redrawn, as the choice
        // has moved and this friend's lines now count as looked at.
        FriendChatMgr::Ins->SetCurIndex(Index, false);
        FriendChatMgr::Ins->RefrehList();
        FriendsUIMgr::Ins->RefreshList();
    }
}
