/*
 * Draws one achievement cell and claims its next star. Init copies the achievement out of the
 * scene's list, and RefreshProgress derives everything shown from its stars and the completed
 * value. A claim asks the server first, then writes the new star to the game data, to the cell's
 * copy and to the scene's list, and redraws. StartAnim then fades in the stars that the redraw has
 * lit.
 */
#include "ui/activities/achievements/AchievementItemUI.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "ui/activities/achievements/AchievementSceneMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(AchievementItemUI);

namespace {

constexpr float StarFade = 0.3F;
constexpr float StarStagger = 0.1F;
constexpr float StarSwell = 1.1F;
constexpr float StarShrink = 0.9F;
constexpr float StarSettle = 0.15F;

} // namespace

void AchievementItemUI::OnDestroy() {
    KillStarTweens();
}

// The list reuses its cells, so tweens begun for one achievement would otherwise run on over the
// stars of the next.
void AchievementItemUI::KillStarTweens() {
    for (const Ref<Image>& star : Stars) {
        Tween::KillOf(star);
    }
}

void AchievementItemUI::Init(int index) {
    Index = index;
    Asm = AchievementSceneMgr::Ins;
    if (!Asm) {
        return;
    }
    KillStarTweens();
    Ach = Asm->Achs.at(index);
    CompletedValue = AchievementSceneMgr::GetProgress(Ach);
    Rd = CfgMgr::GetRecordById<Config::achievement>(Ach.achid());
    RewardIcon->SetSprite(DiamondSpr);
    RefreshProgress(CompletedValue);
}

// Entry 0 of the condition list is no target: with s stars the next target is entry s + 1. A list
// of four entries thus gives three stars; at one star the cell shows entry 2, and at three it is
// finished and keeps showing entry 3.
void AchievementItemUI::RefreshProgress(int completedValue) {
    if (!Rd) {
        return;
    }
    const int star = Ach.star();
    const int entries = Rd->condition_size();
    const bool finished = star >= entries - 1;
    const int next = finished ? star : star + 1;
    RewardText->SetText(std::to_string(Entry(Rd->gem(), next)));
    Content->Show(fmt::format("[[achievement_content{}]]", static_cast<int>(Ach.achid())),
                  {std::to_string(Entry(Rd->condition(), next))});
    for (int i = 0; i < std::ssize(Stars); ++i) {
        // A finished achievement lights the whole row, even where its list has fewer targets than
        // the cell has stars.
        Stars[i]->GetNode()->SetActive(i < star || finished);
    }
    CompletedText->SetActive(finished);
    Mask->SetActive(finished);
    const int target = finished ? 0 : Entry(Rd->condition(), star + 1);
    const bool claimable = !finished && completedValue >= target;
    ReceiveBtn->SetActive(claimable);
    ProgressBg->SetActive(!finished && !claimable);
    GetNode()->Get<Image>()->SetSprite(claimable ? Bg2 : Bg1);
    if (!finished && !claimable) {
        ProgressText->SetText(fmt::format("<color=#6EEE0FFF>{}</color>/{}", completedValue, target));
        ProgressImage->SetFill(SafeDivide(static_cast<float>(completedValue), static_cast<float>(target)));
    }
}

void AchievementItemUI::StartAnim() {
    float wait = 0;
    for (int i = PreStar; i < std::ssize(Stars); ++i) {
        const Ref<Image>& star = Stars[i];
        if (!star->GetNode()->Active()) {
            continue;
        }
        // RefreshProgress has just switched the star on, so it is made transparent before its fade
        // begins.
        star->SetColor({1, 1, 1, 0});
        Tween::Sequence(star)
            .At(wait, UiTween::Fade(star, 1, StarFade))
            .At(0, Tween::Scale(star->GetNode(), StarSwell, StarFade))
            .At(wait + StarFade, Tween::Scale(star->GetNode(), StarShrink, StarSettle))
            .At(wait + StarFade + StarSettle, Tween::Scale(star->GetNode(), 1, StarSettle));
        // A claim that finishes the achievement can light several stars; each starts 0.1 seconds
        // after the one before.
        wait += StarStagger;
    }
}

void AchievementItemUI::Receive() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IReceive(), "IReceive");
}

Task<> AchievementItemUI::IReceive() {
    const LoadingGuard loading;
    const auto result = co_await MainClient::Ins->AchievementFinish(Ach.achid());
    if (result != Msg::AchievementFinishA::Success) {
        MenuMgr::Ins->ShowPromptDialog(ResultName(result), 1);
        co_return;
    }
    MenuMgr::Ins->AnimationGetGold(RewardIcon->GetNode(), false);
    MenuMgr::Ins->AnimationGetDiamond(RewardIcon->GetNode(), 0, false);
    // The star is raised in the stored achievement, and the cell's copy is taken from it
    // afterwards.
    if (const auto stored = GameData::Achs.ValueOr(Ach.achid())) {
        stored->set_star(stored->star() + 1);
        Ach = *stored;
    }
    // The scene's list holds copies too; without this, a cell scrolled back into view would show
    // the old star.
    if (Asm) {
        Asm->Achs.at(Index) = Ach;
    }
    // Counted before the redraw, while only the old stars are lit. With two lit, PreStar is 2 and
    // StartAnim begins at the third.
    PreStar = static_cast<int>(
        std::ranges::count_if(Stars, [](const Ref<Image>& star) { return star->GetNode()->Active(); }));
    RefreshProgress(CompletedValue);
    StartAnim();
    if (Asm) {
        Asm->SetAchiProgress();
    }
    MenuMgr::Ins->CheckAchiDot();
}
