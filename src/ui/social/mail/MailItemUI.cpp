/*
 * Fills one row of the mailbox and answers a tap on it. Init takes the entry at the row's index
 * from the lists of MailSceneMgr, a friend's or the game's depending on the open tab, and keeps a
 * shared pointer to it for the tap. A read mail opens at once through MailSceneMgr::OnClickItem;
 * an unread one goes through IRead first, which opens it only after the request has succeeded.
 */
#include "ui/social/mail/MailItemUI.h"

#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/mail/MailSceneMgr.h"
#include "ui/widgets/RowParity.h"

REGISTER(MailItemUI);

namespace {

std::string DateOf(const DateTime& sendAt) {
    return sendAt.Local().Format("yyyy.M.d");
}

} // namespace

void MailItemUI::ScrollCellIndex(int index) {
    Init(index);
}

void MailItemUI::Init(int index) {
    Index = index;
    const Ref<MailSceneMgr> mgr = MailSceneMgr::Ins;
    if (!mgr) {
        return;
    }
    // A row is reused for either tab, so both pointers are dropped first and just one is set
    // again. OnClick and IRead prefer FriendMail, so a leftover one would win over the game's
    // mail.
    Mail = nullptr;
    FriendMail = nullptr;
    int64_t id = 0;
    if (mgr->OnFriendTab()) {
        FriendMail = mgr->FriendMails.at(index);
        id = FriendMail->id;
        ShowIcon(!FriendMail->rewards.empty(), FriendMail->isRead);
        Title->UpdateValue(FriendMail->title);
        Time->SetText(DateOf(FriendMail->sendAt));
        NewTag->SetActive(!FriendMail->isLooked);
    } else {
        Mail = mgr->Mails.at(index);
        id = Mail->id;
        ShowIcon(!Mail->rewards.empty() && !Mail->isReceived, Mail->isRead);
        Title->UpdateValue(Mail->title);
        Time->SetText(DateOf(Mail->sendAt));
        NewTag->SetActive(!Mail->isLooked);
    }
    GetNode()->SetName(fmt::format("Mail{}", id));
    // The row of the mail that is already open cannot be tapped again.
    Btn->SetInteractable(id != mgr->CurId);
    ShowRowParity(Bg, index);
}

void MailItemUI::ShowIcon(bool holdsSomething, bool isRead) const {
    // Something to claim outranks the read state: a read mail that still holds a reward shows
    // NoReceiveSpr, not ReadedSpr.
    Icon->SetSprite(holdsSomething ? NoReceiveSpr : isRead ? ReadedSpr : NoReadSpr);
}

void MailItemUI::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    const Ref<MailSceneMgr> mgr = MailSceneMgr::Ins;
    const bool isRead = FriendMail ? FriendMail->isRead : Mail && Mail->isRead;
    if (!mgr || (!Mail && !FriendMail)) {
        return;
    }
    if (isRead) {
        mgr->OnClickItem(FriendMail ? FriendMail->id : Mail->id);
    } else {
        Start(IRead());
    }
}

Task<> MailItemUI::IRead() {
    const LoadingGuard loading;
    // The row may be given another mail by Init while the request runs, so the coroutine holds its
    // own pointers and marks the mail that was tapped.
    const Shared<MyMail> mail = Mail;
    const Shared<MyFriendMail> friendMail = FriendMail;
    const int64_t id = friendMail ? friendMail->id : mail->id;
    const bool ok = friendMail ? co_await MainClient::Ins->ReadFriendMail(id) : co_await MainClient::Ins->ReadMail(id);
    // Looked up after the wait, as MailSceneMgr clears Ins when it is destroyed.
    const Ref<MailSceneMgr> mgr = MailSceneMgr::Ins;
    if (!mgr) {
        co_return;
    }
    if (!ok) {
        mgr->Forget(id);
        mgr->InitList();
        mgr->CheckListEmpty();
        mgr->CheckReceiveAll();
        MenuMgr::Ins->ShowPromptDialog("[[read_mail_err]]", 1);
        co_return;
    }
    if (friendMail) {
        friendMail->isRead = true;
        friendMail->isLooked = true;
    } else {
        mail->isRead = true;
        mail->isLooked = true;
    }
    Icon->SetSprite(ReadedSpr);
    NewTag->SetActive(false);
    mgr->OnClickItem(id);
}
