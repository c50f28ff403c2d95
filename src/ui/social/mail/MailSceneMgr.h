/*
 * Declares the mailbox screen and the state that its rows read from it. MailItemUI finds the
 * screen through Ins, asks OnFriendTab which list applies, and indexes Mails or FriendMails with
 * its row number. The order and length of these lists must therefore match what ListView was last
 * told to show.
 */
#pragma once

#include "data/records/MyFriendMail.h"
#include "data/records/MyMail.h"
#include "ui/common/BaseDialog.h"

class Button;
class MailContentUI;
class RecycledList;
class Toggle;

/// The mailbox: the game's mail, which may carry attachments, and mail from friends, which may carry gifts.
class MailSceneMgr : public BaseDialog {
public:
    // Set in OnCreate and cleared in OnDestroy, so it has to be tested after each wait in a
    // coroutine.
    static inline Ref<MailSceneMgr> Ins;

    static constexpr int SystemTab = 0;
    static constexpr int FriendTab = 1;

    void ChangeStateBtnCallback(int index);
    void ReceiveAll();

    void ChangState(int state);
    void InitList();
    void CheckListEmpty();
    void CheckReceiveAll();
    void CheckBtnDot();
    void SortMails();
    void OnClickItem(int64_t mailId);
    void ChangeSelectItem(int64_t mailId);
    void RefreshItems();
    /// Drops it from the rows; the list is to be rebuilt.
    void Forget(int64_t mailId);

    bool OnFriendTab() const { return State == FriendTab; }
    int RowCount() const;

    // The id of the open mail, or -1 for none.
    int64_t CurId = -1;
    int State = SystemTab;
    // InitList fills the list of the open tab and leaves the other one empty.
    std::vector<Shared<MyMail>> Mails;
    std::vector<Shared<MyFriendMail>> FriendMails;

private:
    REFLECT(MailSceneMgr, BaseDialog,
            Fields(NoMailText, ChooseMailText, ContentBg, ListView, ContentUI, ReceiveAllBtn, Btn1, Btn2),
            Actions(ChangeStateBtnCallback, ReceiveAll));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnMsgMail(const Msg::Mail& mail);
    void OnMsgFriendMail(const Msg::FriendMail& mail);
    Task<> IReceiveAll();

    Ref<Node> NoMailText;
    Ref<Node> ChooseMailText;
    Ref<Node> ContentBg;
    Ref<RecycledList> ListView;
    Ref<MailContentUI> ContentUI;
    Ref<Button> ReceiveAllBtn;
    Ref<Toggle> Btn1;
    Ref<Toggle> Btn2;
};
