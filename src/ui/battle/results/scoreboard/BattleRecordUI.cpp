/*
 * Fills the extra columns of a team battle row on top of those of the base row, and shows or hides
 * the mark of the best player.
 */
#include "ui/battle/results/scoreboard/BattleRecordUI.h"

#include "engine/core/strings/Format.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "ui/battle/results/Results.h"

REGISTER(BattleRecordUI);

namespace {

constexpr float MarkStartScale = 2;
constexpr float MarkSeconds = 0.5f;

} // namespace

void BattleRecordUI::Fill(const PVPPlayer& player, const Msg::BattleRecord& record) {
    ScoreboardRow::Fill(player, record);
    BeKillNum->SetText(std::to_string(record.bekills()));
    // Shortened to whole thousands, so anything below 1000 reads "0k".
    BeDamageNum->SetText(Results::Thousands(record.bedamage()));
    Score->SetText(FormatFixed(record.score(), 1));
}

void BattleRecordUI::ShowMVP() {
    MvpImg->SetActive(true);
    // The mark appears at twice its size and shrinks into place over half a second, like a stamp.
    MvpImg->SetLocalScale(MarkStartScale);
    Tween::Scale(MvpImg, 1, MarkSeconds).SetEase(Ease::Linear);
}

void BattleRecordUI::HideMVP() {
    MvpImg->SetActive(false);
}
