#pragma once

#include "ui/common/BaseDialog.h"

class LanguageLabel;
class LoadingUI;
class ScoreboardRow;

/// Asks whether to report a player of the scoreboard, and does so.
class ProsecutionDialog : public BaseDialog {
public:
    void Init(const Ref<ScoreboardRow>& ui);
    void BtnOnclick();

private:
    REFLECT(ProsecutionDialog, BaseDialog, Fields(Des, LoadingUI), Actions(BtnOnclick));

    Task<> IProsecution();

    Ref<LanguageLabel> Des;
    Ref<::LoadingUI> LoadingUI;
    Ref<ScoreboardRow> Ui;
};
