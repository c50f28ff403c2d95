/*
 * Runs the mailbox screen with its two tabs, one for the game's mail and one for friends' mail.
 * ChangState picks the tab, and InitList then copies that tab's box from GameData into Mails or
 * FriendMails, sorts it and shows as many rows as it has; each MailItemUI reads its entry back by
 * index. CurId ties the rows to the content pane: OnClickItem sets it, and InitList resets it.
 * Code that rebuilds the list follows up with CheckListEmpty and CheckReceiveAll, which derive
 * their state from the new rows.
 */
#include "ui/social/mail/MailSceneMgr.h"

#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/controls/Toggle.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/mail/MailContentUI.h"

#include <algorithm>

REGISTER(MailSceneMgr);

namespace {

// The value of CurId while no mail is open.
constexpr int64_t NoMail = -1;
// Passed in place of a mail's id to claim the rewards of the whole tab in one request.
constexpr int64_t AllMail = -1;
const Color DisabledText{0.65f, 0.65f, 0.65f, 1};

bool CanReceive(const MyMail& mail) {
    return !mail.rewards.empty() && !mail.isReceived;
}

bool CanReceive(const MyFriendMail& mail) {
    // For a friend's mail the rewards alone decide, with no received flag consulted as for the
    // game's mail.
    return !mail.rewards.empty();
}

/// Unseen first, then unread, then (among read ones) those with something to claim, then the newest. Equal mails keep
/// the order of their ids, so that a redraw never swaps them.
template <class Mail>
bool ComesFirst(const Shared<Mail>& a, const Shared<Mail>& b) {
    if (a->isLooked != b->isLooked) {
        return !a->isLooked;
    }
    if (a->isRead != b->isRead) {
        return !a->isRead;
    }
    if (a->isRead && CanReceive(*a) != CanReceive(*b)) {
        return CanReceive(*a);
    }
    if (a->sendAt != b->sendAt) {
        return a->sendAt > b->sendAt;
    }
    return a->id > b->id;
}

// Copies the pointers, not the mails, so a flag that a row sets on its mail also shows in
// GameData, where AnyUnseen looks for it.
template <class Mail>
std::vector<Shared<Mail>> RowsOf(const GameData::Map<int64_t, Mail>& box) {
    std::vector<Shared<Mail>> rows;
    for (const auto& [id, mail] : box) {
        rows.push_back(mail);
    }
    return rows;
}

template <class Box>
bool AnyUnseen(const Box& box) {
    return std::ranges::any_of(box, [](const auto& entry) { return !entry.second->isLooked; });
}

} // namespace

void MailSceneMgr::OnCreate() {
    Ins = this;
    // The open tab does not react, and stays lit as every chosen tab does.
    Btn1->SetGreyWhenDisabled(false);
    Btn2->SetGreyWhenDisabled(false);
    MainClient::Ins->OnMail.Join(this, &MailSceneMgr::OnMsgMail);
    MainClient::Ins->OnFriendMail.Join(this, &MailSceneMgr::OnMsgFriendMail);
}

void MailSceneMgr::OnEnable() {
    Btn1->SetIsOn(true);
    // Called directly rather than through ChangeStateBtnCallback, which would return early because
    // State already starts as SystemTab.
    ChangState(SystemTab);
}

void MailSceneMgr::OnDestroy() {
    // Coroutines that outlive the screen test Ins after their wait, as MailItemUI::IRead does, and
    // stop when it is null.
    Ins = nullptr;
    for (const auto& [id, mail] : GameData::Mails) {
        mail->isLooked = true;
    }
    if (MenuMgr::Ins) {
        MenuMgr::Ins->CheckMailDot();
    }
}

void MailSceneMgr::ChangeStateBtnCallback(int index) {
    if (index == State) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    ChangState(index);
}

void MailSceneMgr::ChangState(int state) {
    State = state;
    // Just the other tab can be pressed: with state 0, Btn1 is off and Btn2 is on.
    Btn1->SetInteractable(state != SystemTab);
    Btn2->SetInteractable(state == SystemTab);
    // The order matters: InitList turns the "choose a mail" text on whatever the count, and
    // CheckListEmpty turns it off again when there are no rows.
    InitList();
    CheckListEmpty();
    CheckReceiveAll();
    GameData::SaveMailLooked(OnFriendTab());
    CheckBtnDot();
}

void MailSceneMgr::InitList() {
    Mails.clear();
    FriendMails.clear();
    if (OnFriendTab()) {
        FriendMails = RowsOf(GameData::FriendMails);
    } else {
        Mails = RowsOf(GameData::Mails);
    }
    SortMails();
    // Reset before the rows are shown, since each row compares its id with CurId to decide whether
    // it can be tapped.
    CurId = NoMail;
    ListView->Show(RowCount());
    ChooseMailText->SetActive(true);
    ContentBg->SetActive(false);
}

int MailSceneMgr::RowCount() const {
    return static_cast<int>(OnFriendTab() ? FriendMails.size() : Mails.size());
}

// Sorts both lists without asking for the tab; after InitList the one of the closed tab is empty,
// so that costs nothing.
void MailSceneMgr::SortMails() {
    std::ranges::sort(Mails, ComesFirst<MyMail>);
    std::ranges::sort(FriendMails, ComesFirst<MyFriendMail>);
}

void MailSceneMgr::CheckListEmpty() {
    const int count = RowCount();
    ChooseMailText->SetActive(count > 0);
    ContentBg->SetActive(false);
    NoMailText->SetActive(count == 0);
}

void MailSceneMgr::CheckReceiveAll() {
    // Looks at the rows of the open tab only, so it must run after they are filled. An empty list
    // turns the button off.
    const bool enabled = OnFriendTab() ? std::ranges::any_of(FriendMails, [](const auto& m) { return CanReceive(*m); })
                                       : std::ranges::any_of(Mails, [](const auto& m) { return CanReceive(*m); });
    ReceiveAllBtn->SetInteractable(enabled);
    ReceiveAllBtn->GetNode()->Find<Image>("Icon")->Grey = !enabled;
    // Enabled, it keeps the colour that its style gives it on the button.
    const Ref<Text> caption = ReceiveAllBtn->GetNode()->Find<Text>("Text");
    caption->SetColor(enabled ? Color::White : DisabledText);
}

void MailSceneMgr::CheckBtnDot() {
    // Reads the boxes in GameData rather than the rows, because the rows cover one tab and both
    // tabs carry a dot.
    Btn1->GetNode()->FindDeep("Dot")->SetActive(AnyUnseen(GameData::Mails));
    Btn2->GetNode()->FindDeep("Dot")->SetActive(AnyUnseen(GameData::FriendMails));
}

void MailSceneMgr::OnClickItem(int64_t mailId) {
    Audio::Play(SoundMgr::ButtonOn);
    // InitList leaves CurId at NoMail with the content hidden, so the first pick after it swaps
    // the prompt for the content pane.
    if (CurId == NoMail) {
        ChooseMailText->SetActive(false);
        ContentBg->SetActive(true);
    }
    ChangeSelectItem(mailId);
}

void MailSceneMgr::ChangeSelectItem(int64_t mailId) {
    // Set before the refresh, because the rows read CurId to lock the chosen one and free the one
    // before it.
    CurId = mailId;
    RefreshItems();
    ContentUI->ChangeSelectedItem(mailId);
}

void MailSceneMgr::RefreshItems() {
    ListView->RefreshCells();
}

void MailSceneMgr::Forget(int64_t mailId) {
    std::erase_if(Mails, [mailId](const auto& mail) { return mail->id == mailId; });
    std::erase_if(FriendMails, [mailId](const auto& mail) { return mail->id == mailId; });
}

void MailSceneMgr::ReceiveAll() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IReceiveAll());
}

Task<> MailSceneMgr::IReceiveAll() {
    const LoadingGuard loading;
    // Remembered before the wait, so that the tip matches the kind of mail that was claimed even
    // if the tab has changed meanwhile.
    const bool friendTab = OnFriendTab();
    const bool ok = friendTab ? co_await MainClient::Ins->ReceveiFriendMailReward(AllMail)
                              : co_await MainClient::Ins->ReceveiMailReward(AllMail);
    if (ok) {
        if (friendTab) {
            MenuMgr::Ins->ShowTips("[[send_gold_tips]]");
        }
        const MyPlayer& player = *GameData::MyPlayerInfo;
        MenuMgr::Ins->SetGold(player.gold, true);
        MenuMgr::Ins->SetGem(player.gem, true);
        MenuMgr::Ins->SetToken(player.rmbToken, true);
    }
    // Runs after a failure too; then the list is rebuilt while the gold, gem and token displays
    // are left alone.
    InitList();
    CheckListEmpty();
    CheckReceiveAll();
}

void MailSceneMgr::OnMsgMail(const Msg::Mail& mail) {
    // The rows on screen belong to the friends' tab, so the game's mail must not be added to them;
    // just the dots are brought up to date.
    if (OnFriendTab()) {
        CheckBtnDot();
        return;
    }
    GameData::SaveMailLooked(false);
    Mails.push_back(MyMail::ParseFrom(mail));
    SortMails();
    ListView->Show(RowCount());
    CheckListEmpty();
    CheckReceiveAll();
}

void MailSceneMgr::OnMsgFriendMail(const Msg::FriendMail& mail) {
    // The mirror case of OnMsgMail: with the game's tab open, a friend's mail changes the dots and
    // not the rows.
    if (!OnFriendTab()) {
        CheckBtnDot();
        return;
    }
    FriendMails.push_back(MyFriendMail::ParseFrom(mail));
    SortMails();
    ListView->Show(RowCount());
    CheckListEmpty();
    CheckReceiveAll();
}
