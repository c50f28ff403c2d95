/*
 * Builds the notice dialog from the plugin's lists, with one page and one dot for each notice.
 * Create instantiates the scene and Init fills it, while Ins, set on creation and cleared on
 * destruction, keeps a second dialog from opening. Seen marks gathered meanwhile are saved when
 * the dialog is destroyed.
 */
#include "ui/common/notice/NotifyDialogMgr.h"

#include "assets/Resources.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "platform/nerio/Codes.h"
#include "platform/plugin/MorvanePlugin.h"
#include "ui/common/PageView.h"
#include "ui/common/notice/NotifyItemUI.h"

REGISTER(NotifyDialogMgr);

void NotifyDialogMgr::Create(const Ref<Node>& parent, int type, Callback<> closeCallback) {
    if (!Ins) {
        Resources::Load("Scenes/NotifyDialog")
            ->Instantiate<NotifyDialogMgr>(parent)
            ->Init(type, std::move(closeCallback));
    }
}

void NotifyDialogMgr::OnCreate() {
    Ins = this;
}

void NotifyDialogMgr::OnDestroy() {
    GameData::SaveNotice();
    Ins = nullptr;
    // When the whole scene is being left, the callback is not run.
    if (!Scenes::IsLeaving()) {
        CloseCallback();
    }
}

void NotifyDialogMgr::Init(int type, Callback<> closeCallback) {
    CloseCallback = std::move(closeCallback);
    if (type == GameNotices) {
        TakeGameNotices();
    } else {
        NoticeDatas = MorvanePlugin::Instance()->LoginNotices;
        PlayAnimation = false;
    }
    if (NoticeDatas.empty()) {
        EmptyText->SetActive(true);
        PageIcon->SetActive(false);
        Pv->GetNode()->SetActive(false);
        return;
    }
    for (const Nerio::NoticeInfo& notice : NoticeDatas) {
        AddPage(notice);
    }
    Pv->SetItemNum(static_cast<int>(NoticeDatas.size()), Content->Width());
    Pv->OnPageChanged.Join(this, &NotifyDialogMgr::OnPageChanged);
}

void NotifyDialogMgr::TakeGameNotices() {
    NoticeDatas = MorvanePlugin::Instance()->GameNotices;
    // The minimum keeps resize from padding a short list with blank notices: 5 become 3, but 2
    // stay 2. The list is a copy, so the plugin keeps its own in full.
    NoticeDatas.resize(std::min(NoticeDatas.size(), MaxNum));
    for (const Nerio::NoticeInfo& notice : NoticeDatas) {
        // A picture with a link counts as seen only once the link is opened.
        const bool isPlainPicture =
            notice.content_type == Nerio::eMSG_CONTENTTYPE::eMSG_CONTENTTYPE_IMAGE && notice.msg_url.empty();
        if (notice.content_type == Nerio::eMSG_CONTENTTYPE::eMSG_CONTENTTYPE_TEXT || isPlainPicture) {
            NotifyItemUI::MarkSeen(notice.content_type, notice.msg_id);
        }
    }
}

void NotifyDialogMgr::AddPage(const Nerio::NoticeInfo& notice) {
    const auto page = Item->GetNode()->Instantiate<NotifyItemUI>(Content->GetNode());
    page->GetNode()->SetActive(true);
    page->Init(notice);

    const bool isFirst = PageIcons.empty();
    // The first page takes the existing dot and later ones clone it, so three notices make two
    // clones. PageIcons thus has the same order as the pages, which OnPageChanged relies on.
    PageIcons.push_back((isFirst ? PageIcon : PageIcon->Instantiate(PageIcon->Parent()))->Get<Image>());
    PageIcons.back()->SetSprite(isFirst ? PageIconSpr2 : PageIconSpr1);
}

void NotifyDialogMgr::OnPageChanged(int index) {
    // The old dot is reset before the new one is lit, so a repeated index still ends up lit.
    PageIcons.at(CurPageIndex)->SetSprite(PageIconSpr1);
    PageIcons.at(index)->SetSprite(PageIconSpr2);
    CurPageIndex = index;
}
