/*
 * Lays a chapter run's level changes and dialogs over the battle's screen. On creation it
 * publishes itself as `Ins` and hands `UIPanel` to the run, so that others can open things there
 * too. A new level refreshes the ship markers and the title bar, then fades out a mask, with
 * `CanRemaing` off until the fade is done. `Open` makes the dialogs under `UIPanel`.
 */
#include "ui/battle/chapter/ChapterScreen.h"

#include "assets/Resources.h"
#include "battle/pve/chapter/PVPMgrPve.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/chapter/dialogs/PveOverMgr.h"
#include "ui/battle/titles/PveTitleUI.h"
#include "ui/common/LoadingUI.h"

REGISTER(ChapterScreen);

namespace {

constexpr float FadeTime = 0.8f;

} // namespace

void ChapterScreen::OnCreate() {
    Ins = this;
    PVPMgrPve::Ins->UIPanel = UIPanel;
}

void ChapterScreen::ShowLevel(const std::vector<int64_t>& formerEnemies) {
    BattleUI::Ins->RefreshUI(formerEnemies);
    PveTitleUI::Ins->Refresh();
    PlayMaskAnim();
}

void ChapterScreen::PlayMaskAnim() {
    PveTitleUI::Ins->CanRemaing = false;
    Mask->GetNode()->SetActive(true);
    Mask->SetAlpha(1);
    // Otherwise the end of an earlier fade could hide the mask and set `CanRemaing` in the middle
    // of this one.
    fade.Kill();
    fade = UiTween::Fade(Mask, 0, FadeTime).OnComplete(this, [this] {
        Mask->GetNode()->SetActive(false);
        PveTitleUI::Ins->CanRemaing = true;
    });
}

bool ChapterScreen::IsTimeOut() const {
    return PveTitleUI::Ins->IsTimeOut();
}

int ChapterScreen::GetDur() const {
    return PveTitleUI::Ins->GetDur();
}

void ChapterScreen::ShowWait(bool isWaiting) {
    Loading->Show(isWaiting);
}

Ref<Node> ChapterScreen::Open(std::string_view dialog) {
    // A mask that is still fading would otherwise stay active along with the dialog.
    Mask->GetNode()->SetActive(false);
    return Resources::Load(dialog)->Instantiate(UIPanel);
}

void ChapterScreen::ShowChooseBuff() {
    PveTitleUI::Ins->BuffPanel->SetActive(false);
    Open("Scenes/PveChooseBuffPanel");
}

void ChapterScreen::ShowRecoverUI() {
    Open("Scenes/PveRecoverDialog");
}

void ChapterScreen::ShowSuccessUI() {
    Open("Scenes/PveSuccessDialog");
}

void ChapterScreen::ShowRebirthUI() {
    Open("Scenes/PveRebirthDialog");
}

void ChapterScreen::ShowOverUI(ChapterEnd end) {
    // The title bar and both buttons go first, so that the run can't be paused once it has ended.
    PveTitleUI::Ins->GetNode()->SetActive(false);
    BattleUI::Ins->PauseBtn->SetActive(false);
    BattleUI::Ins->SettingBtn->SetActive(false);
    Open("Scenes/PveOverPanel")->Get<PveOverMgr>()->Init(end);
}
