#pragma once

#include "ui/common/BaseDialog.h"

class LanguageLabel;
struct Spot;

/// Shows whatever help text its caller gives it.
class RulesMgr : public BaseDialog {
public:
    void Init(std::string_view rules, std::vector<std::string> param = {});
    void SetAlign(const Spot& ta);

private:
    REFLECT(RulesMgr, BaseDialog, Fields(Text));

    Ref<LanguageLabel> Text;
};

/// The rules of the weekly rankings.
class WeeklyRankRulesMgr : public RulesMgr {
public:
    void Init(bool clan) { RulesMgr::Init(clan ? "[[weekly_rank_g_rules]]" : "[[weekly_rank_p_rules]]"); }

private:
    REFLECT(WeeklyRankRulesMgr, RulesMgr);
};

/// The texts of these two are fixed in their templates.
class PveRulesMgr : public BaseDialog {
    REFLECT(PveRulesMgr, BaseDialog);
};

class ClanTokenRulesMgr : public BaseDialog {
    REFLECT(ClanTokenRulesMgr, BaseDialog);
};
