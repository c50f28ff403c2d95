#pragma once

#include "ui/common/BaseDialog.h"

class Text;

/// Shows the score at which each league begins, from the second on.
class LeagueRulesMgr : public BaseDialog {
    REFLECT(LeagueRulesMgr, BaseDialog, Fields(ScoreTexts));

    void OnEnable() override;

    std::vector<Ref<Text>> ScoreTexts;
};
