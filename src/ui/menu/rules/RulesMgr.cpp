/*
 * Registers the help dialogs and hands the caller's text, parameters and alignment on to the label
 * that shows them.
 */
#include "ui/menu/rules/RulesMgr.h"

#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(RulesMgr);
REGISTER(WeeklyRankRulesMgr);
REGISTER(PveRulesMgr);
REGISTER(ClanTokenRulesMgr);

void RulesMgr::Init(std::string_view rules, std::vector<std::string> param) {
    Text->Show(rules, std::move(param));
}

void RulesMgr::SetAlign(const Spot& ta) {
    Text->GetText()->Align = ta;
}
