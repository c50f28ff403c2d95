/*
 * Sends a report of one chat line. SetPlayId supplies the player and the words, a tapped row
 * supplies the reason, and the button sends all three.
 */
#include "ui/social/chat/ChatReportMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"

REGISTER(ChatReportMgr);

void ChatReportMgr::OnCreate() {
    Ins = this;
    CurSelectIndex = 0;
    ListView->Show(CfgMgr::Settings<Config::game_config>()->chat_report_num());
}

void ChatReportMgr::OnDestroy() {
    Ins = nullptr;
}

void ChatReportMgr::SetPlayId(std::int64_t playerId, std::string content) {
    PlayerId = playerId;
    Content = std::move(content);
}

void ChatReportMgr::ChooseItem(int index) {
    CurSelectIndex = index;
    ListView->RefreshCells();
}

void ChatReportMgr::BtnOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(Report());
}

Task<> ChatReportMgr::Report() {
    {
        // The inner block ends the guard before the dialog begins to close.
        const LoadingGuard loading;
        // Rows count from 0 but reasons go out from 1, so the first row is sent as 1.
        co_await MainClient::Ins->WorldChatReport(PlayerId, CurSelectIndex + 1, Content);
    }
    CloseAnim("");
}
