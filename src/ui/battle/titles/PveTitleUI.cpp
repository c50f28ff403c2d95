/*
 * Runs a chapter's title bar from polled values: after each frame it sums the enemies' hit points,
 * slides the bar to a changed sum, and counts the time down while `CanRemaing` is set and the
 * battle goes on. A new level's enemies need a `Refresh`, as it alone sets `totalHp`, by which the
 * bar is divided.
 */
#include "ui/battle/titles/PveTitleUI.h"

#include "assets/Resources.h"
#include "assets/SoundMgr.h"
#include "battle/pve/chapter/PVPMgrPve.h"
#include "battle/ship/ShipControl.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/strings/Format.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecycledList.h"
#include "ui/battle/titles/Thousands.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(PveTitleUI);

namespace {

constexpr int EndlessChapter = 11;
constexpr float SlideSeconds = 1;

template <class Amount>
int SumOverEnemies(Amount amountOf) {
    int64_t sum = 0;
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        if (ship && ship != PVPMgr::Ins->MyShipControl) {
            // Negative hit points count as 0, so one ship takes nothing from the others: 500 and
            // -200 sum to 500.
            sum += std::max(std::invoke(amountOf, *ship), 0);
        }
    }
    return ToInt(static_cast<double>(sum));
}

} // namespace

void PveTitleUI::OnCreate() {
    Ins = this;
    dur = BattleInfo::Ins->PveRemainingTime;
    TimeTxt->SetText(FormatMinutesSeconds(GetDur()));
    ShowStage();
}

void PveTitleUI::Refresh() {
    // A slide still running would go on writing the old level's figures over the new ones.
    slide.Kill();
    totalHp = SumOverEnemies(&ShipControl::MaxHP);
    bhp = totalHp;
    ShowHp(bhp);
    HpTxt->SetText(Thousands(bhp) + "/" + Thousands(totalHp));
    ShowStage();
}

void PveTitleUI::ShowStage() {
    const int chapter = GameData::PveInfo ? GameData::PveInfo->pveindex() : 1;
    // Chapters below 11 have a name each; from 11 on they share one.
    Name->UpdateValue(chapter < EndlessChapter ? fmt::format("[[pve_level{}]]", chapter) : "[[pve_name]]");
    Level->UpdateParams({std::to_string(BattleInfo::Ins->PveIndex)});
}

void PveTitleUI::AddDur() {
    dur += CfgMgr::Settings<Config::pve_config>()->ad_recover_hp_rate();
}

int PveTitleUI::GetCurHp() {
    return SumOverEnemies(&ShipControl::CurHP);
}

void PveTitleUI::OnAfterFrame() {
    if (const int hp = GetCurHp(); hp != bhp) {
        // The exchange stores the new sum in `bhp`, which `FollowHP` reads as the end of the
        // slide, and hands over the old one as its start.
        FollowHP(std::exchange(bhp, hp));
    }
    if (CanRemaing && !Battle::IsOver()) {
        CountDown(dur, Time::Delta());
        TimeTxt->SetText(FormatMinutesSeconds(GetDur()));
    }
}

void PveTitleUI::FollowHP(int from) {
    // Two slides at once would both write to the bar and the text.
    slide.Kill();
    slide = Tween::Number(this, static_cast<float>(from), static_cast<float>(bhp), SlideSeconds, [this](float hp) {
                ShowHp(ToInt(hp));
            }).SetEase(Ease::Linear);
}

void PveTitleUI::ShowHp(int hp) {
    HPImg->SetFill(SafeDivide(static_cast<float>(hp), static_cast<float>(totalHp)));
    // `Thousands` gives at least 1k, so zero is written apart: 0 of 12000 reads 0/12k, and 400
    // reads 1k/12k.
    HpTxt->SetText((hp < 1 ? "0" : Thousands(hp)) + "/" + Thousands(totalHp));
}

void PveTitleUI::ShowBuff() {
    if (BuffPanel->Active()) {
        HideBuffUI();
    } else {
        ShowBuffUI();
    }
}

void PveTitleUI::ShowBuffUI() {
    Audio::Play(SoundMgr::ButtonOn);
    BuffPanel->SetActive(true);
    ListView->Show(static_cast<int>(BattleInfo::Ins->CurPveBuffList.size()));
}

void PveTitleUI::HideBuffUI() {
    Audio::Play(SoundMgr::ButtonOff);
    BuffPanel->SetActive(false);
}

// The pause dialog stands alone: an open list of buffs would stick out from under it.
void PveTitleUI::Pause() {
    Audio::Play(SoundMgr::ButtonOn);
    BuffPanel->SetActive(false);
    Resources::Load("Scenes/PvePauseDialog")->Instantiate(PVPMgrPve::Ins->UIPanel);
    Time::SetScale(0);
}
