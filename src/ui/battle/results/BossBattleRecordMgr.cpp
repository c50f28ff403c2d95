/*
 * Fills the dialog from the server's record and the damage of this battle, which is passed in
 * separately, and returns to the menu on `Ok`.
 */
#include "ui/battle/results/BossBattleRecordMgr.h"

#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "ui/battle/results/Results.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(BossBattleRecordMgr);

namespace {

/// Any damage at all reads as at least a thousand.
std::string DamageInThousands(int damage) {
    // A damage of 250 is raised to 1000 before it is converted, while 0 stays 0, so that a battle
    // without damage does not look like a hit.
    return Results::Thousands(damage > 0 ? std::max(damage, 1000) : damage);
}

} // namespace

void BossBattleRecordMgr::Init(const Msg::GetChallengeBossRecordA& record, int damage) {
    CanClose = false;
    RewardText->SetText(std::to_string(record.rewardgold()));
    DamageText->SetText(DamageInThousands(damage));
    TotalDamageText->SetText(DamageInThousands(record.totaldamage()));
    RankText->UpdateParams({std::to_string(record.rank())});
}

void BossBattleRecordMgr::Ok() {
    Audio::Play(SoundMgr::ButtonOn);
    Scenes::Load("to_menu");
}
