/*
 * Rewrites the score texts whenever the dialog is enabled, pairing them in order with arena levels
 * from 2.
 */
#include "ui/menu/rules/LeagueRulesMgr.h"

#include "config/CfgMgr.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"

REGISTER(LeagueRulesMgr);

void LeagueRulesMgr::OnEnable() {
    int level = 2;
    for (const Ref<Text>& text : ScoreTexts) {
        text->SetText(fmt::format("{}+", CfgMgr::GetRecordByLv<Config::arena>(level++)->score()));
    }
}
