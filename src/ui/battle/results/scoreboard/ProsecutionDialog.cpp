/*
 * Asks about the player of one scoreboard row and, once confirmed, reports him to the server and
 * takes the report button off that row.
 */
#include "ui/battle/results/scoreboard/ProsecutionDialog.h"

#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/battle/results/scoreboard/ScoreboardRow.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(ProsecutionDialog);

void ProsecutionDialog::Init(const Ref<ScoreboardRow>& ui) {
    Ui = ui;
    Des->UpdateParams({Markup::Literal(ui->Name->PlainText())});
}

void ProsecutionDialog::BtnOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IProsecution());
}

Task<> ProsecutionDialog::IProsecution() {
    // The guard lives in the task's frame, so it lasts across the wait for the server.
    const LoadingGuard loading(LoadingUI);
    co_await MainClient::Ins->ReportPlayer(Ui->PlayerId, Ui->RoomId);
    Ui->ProsecutionIcon->SetActive(false);
    CloseAnim("");
}
