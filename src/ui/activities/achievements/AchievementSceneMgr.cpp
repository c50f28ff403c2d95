/*
 * Fills the achievement list each time the dialog is enabled: it copies the achievements from the
 * game data, sorts them and shows a cell for each, along with the overall percentage.
 */
#include "ui/activities/achievements/AchievementSceneMgr.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecycledList.h"
#include "ui/menu/root/Unlocks.h"

REGISTER(AchievementSceneMgr);

namespace {

// An achievement without a table row counts as finished, which sends it to the end.
bool IsFinished(const Msg::Achievement& ach) {
    const auto row = CfgMgr::GetRecordById<Config::achievement>(ach.achid());
    return !row || ach.star() >= row->condition_size() - 1;
}

} // namespace

void AchievementSceneMgr::OnCreate() {
    Ins = this;
}

void AchievementSceneMgr::OnEnable() {
    SetAchiProgress();
    InitList();
}

void AchievementSceneMgr::OnDestroy() {
    Ins = nullptr;
}

void AchievementSceneMgr::SetAchiProgress() {
    AchiProgreeText->SetText(std::to_string(GameData::GetAchiProgress()) + "%");
}

int AchievementSceneMgr::GetProgress(const Msg::Achievement& ach) {
    return Unlocks::AchievementCount(ach.achid());
}

void AchievementSceneMgr::InitList() {
    Achs.clear();
    for (const auto& [kind, ach] : GameData::Achs) {
        Achs.push_back(*ach);
    }
    Resort();
    ListView->Show(static_cast<int>(Achs.size()));
}

// False sorts before true, so stars ready to claim come first, then unfinished achievements, then
// finished ones, with the lower id first among equals.
void AchievementSceneMgr::Resort() {
    const auto order = [](const Msg::Achievement& ach) {
        return std::tuple(IsFinished(ach), !Unlocks::HasEarnedNextStar(ach), static_cast<int>(ach.achid()));
    };
    std::ranges::sort(Achs, [&](const auto& a, const auto& b) { return order(a) < order(b); });
}
