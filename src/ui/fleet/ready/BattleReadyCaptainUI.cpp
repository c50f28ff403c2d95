/*
 * Shows a captain's item and skill name; without a captain it hides the item and puts a text in
 * the name's place, leaving the item uninitialised.
 */
#include "ui/fleet/ready/BattleReadyCaptainUI.h"

#include "data/records/MyCaptain.h"
#include "engine/scene/Register.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/captains/CaptainItemUI.h"

#include <fmt/format.h>

REGISTER(BattleReadyCaptainUI);

void BattleReadyCaptainUI::SetCaptain(const Shared<MyCaptain>& captain) {
    Item->GetNode()->SetActive(static_cast<bool>(captain));
    if (!captain) {
        SkillName->UpdateValue("[[ready_no_captain]]");
        return;
    }
    SkillName->UpdateValue(fmt::format("[[captain_skill_name{}]]", captain->CfgId));
    Item->Init(captain);
}
