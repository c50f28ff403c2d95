/*
 * Runs the banner from its result to its removal. SetResult comes before PlayAnim, which reads the
 * stored result for the cheer; the clip's event then calls BeginEndAnim, and the fade that it
 * starts ends in End.
 */
#include "ui/battle/results/scoreboard/CupAnimMgr.h"

#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "ui/battle/results/Results.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(CupAnimMgr);

namespace {

constexpr float FadeSeconds = 0.4f;

} // namespace

void CupAnimMgr::SetResult(bool isWin) {
    hasWon = isWin;
    Title->UpdateValue(Results::Verdict(isWin));
    Light->Grey = !isWin;
    Cup->Get<Image>()->Grey = !isWin;
    for (const Ref<Image>& part : Banner) {
        part->Grey = !isWin;
    }
}

void CupAnimMgr::PlayAnim() {
    Get<ClipPlayer>()->Play("CupAnim");
    Cheer->SetActive(hasWon);
}

void CupAnimMgr::BeginEndAnim() {
    Cup->SetActive(false);
    UiTween::Fade(Get<AlphaGroup>(), 0, FadeSeconds).SetDelay(LingerSeconds).OnComplete(this, &CupAnimMgr::End);
    // Raised while the banner still stands, so listeners have LingerSeconds before it begins to
    // fade.
    Leaving.Raise();
}

void CupAnimMgr::End() {
    GetNode()->Destroy();
}
