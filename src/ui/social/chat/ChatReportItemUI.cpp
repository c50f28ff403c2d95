/*
 * Fills one row of the list of report reasons and passes a click on it to the open ChatReportMgr,
 * doing without either when no such dialog exists.
 */
#include "ui/social/chat/ChatReportItemUI.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/social/chat/ChatReportMgr.h"

REGISTER(ChatReportItemUI);

void ChatReportItemUI::ScrollCellIndex(int index) {
    const Ref<ChatReportMgr> mgr = ChatReportMgr::Ins;
    if (!mgr) {
        return;
    }
    Index = index;
    // Names and text keys count from one: index 0 is Reason1 with chat_report_content1.
    GetNode()->SetName(fmt::format("Reason{}", index + 1));
    Icon->SetActive(index == mgr->CurSelectIndex);
    Content->Show(fmt::format("[[chat_report_content{}]]", index + 1), {});
}

void ChatReportItemUI::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    if (ChatReportMgr::Ins) {
        ChatReportMgr::Ins->ChooseItem(Index);
    }
}
