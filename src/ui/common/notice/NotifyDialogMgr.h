#pragma once

#include "engine/core/Shared.h"
#include "platform/nerio/Results.h"
#include "ui/common/BaseDialog.h"

class Image;
class PageView;
class Rect;
class Sprite;

/// Shows the publisher's notices as pages to swipe through. There is at most one.
class NotifyDialogMgr : public BaseDialog {
public:
    enum Kind { LoginNotices = 0, GameNotices = 1 };

    static inline Ref<NotifyDialogMgr> Ins;

    /// Does nothing while one is open. The callback runs when the dialog has gone.
    static void Create(const Ref<Node>& parent, int type, Callback<> closeCallback = {});

    void OnCreate() override;
    void OnDestroy() override;

private:
    REFLECT(NotifyDialogMgr, BaseDialog, Fields(Pv, Content, Item, PageIcon, PageIconSpr1, PageIconSpr2, EmptyText));

    static constexpr size_t MaxNum = 3;

    void Init(int type, Callback<> closeCallback);
    void TakeGameNotices();
    void AddPage(const Nerio::NoticeInfo& notice);
    void OnPageChanged(int index);

    Ref<PageView> Pv;
    Ref<Rect> Content;
    Ref<Rect> Item;
    Ref<Node> PageIcon;
    std::vector<Ref<Image>> PageIcons;
    /// The dot of another page, and of the current one.
    Shared<Sprite> PageIconSpr1;
    Shared<Sprite> PageIconSpr2;
    Ref<Node> EmptyText;
    int CurPageIndex = 0;
    std::vector<Nerio::NoticeInfo> NoticeDatas;
    Callback<> CloseCallback;
};
