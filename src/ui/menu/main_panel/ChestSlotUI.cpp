/*
 * Draws one chest slot from what its caller passes in. Show sets the whole look for a state and
 * records it in shown, from which ShowCaption picks the text; ShowHint and ShowTimeLeft update
 * their own parts separately. The endless tweens are killed before each redraw, so repeated calls
 * do not stack them.
 */
#include "ui/menu/main_panel/ChestSlotUI.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/Sprite.h"
#include "rules/Chests.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(ChestSlotUI);

namespace {
constexpr float HalfTurnSeconds = 8;
constexpr float HintRestX = 100;
constexpr float HintBounceX = 110;
constexpr float HintBounceSeconds = 0.4f;
} // namespace

void ChestSlotUI::Show(State state, const Shared<MyChest>& chest, const Shared<Sprite>& picture) {
    shown = state;
    // The backgrounds are indexed by state, and states after Ready borrow the Locked one.
    Get<Image>()->SetSprite(BoxBgList.at(state > Ready ? Locked : state));
    Box->SetSprite(picture);
    ShowCaption();

    // The state is tested first, so the chest is not read for an empty slot and may be null there.
    const bool isMvp = state != Empty && chest->Mvp;
    const bool hasAdverts = state != Empty && chest->AdOpenTimes > 0;
    MvpTag->SetActive(isMvp);
    MvpBack->SetActive(isMvp);
    AdIcon->SetActive(hasAdverts && state != Unlocking && state != Ready);
    RemainingTime->SetActive(state == Unlocking);
    OpenBoxBg->SetActive(state == Unlocking);
    DiamondPanel->SetActive(!hasAdverts);
    AdPanel->SetActive(hasAdverts);

    Tween::KillOf(Light);
    Light->SetActive(state == Ready);
    if (state == Ready) {
        // Killing the old spin leaves the light at whatever angle it had reached, so each new one
        // starts from zero.
        Light->SetLocalEuler(Vec3(0));
        Tween::Spin(Light, {0, 0, 180}, HalfTurnSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Endless, LoopKind::Accumulate);
    }
}

void ChestSlotUI::ShowCaption() {
    const auto say = [this](std::string_view caption, const Color& color) {
        OpenText->UpdateValue(caption);
        OpenText->GetText()->SetColor(color);
    };
    // Other states hide the caption, and its old text and colour stay until the next change.
    OpenText->GetNode()->SetActive(shown == Locked || shown == Ready || shown == Queued);
    if (shown == Locked) {
        say("[[unlock]]", Color::White);
    } else if (shown == Ready) {
        say("[[open]]", OpenTextColor);
    } else if (shown == Queued) {
        say("[[line_up_ing]]", LineUpTextColor);
    }
}

// An empty hint hides the bubble and leaves it without a tween.
void ChestSlotUI::ShowHint(std::string_view hint) {
    Tween::KillOf(UnlockTips);
    UnlockTips->SetActive(!hint.empty());
    if (!hint.empty()) {
        TipsText->UpdateValue(hint);
        UnlockTipsAciton();
    }
}

void ChestSlotUI::UnlockTipsAciton() {
    // A killed bounce may have stopped midway, say at 106. Starting again from 100 keeps the swing
    // between 100 and 110, with 0.4 seconds each way.
    UnlockTips->Get<Rect>()->SetLocalPosition({HintRestX, 0});
    Tween::MoveLocalX(UnlockTips, HintBounceX, HintBounceSeconds).SetLoops(Tween::Endless, LoopKind::PingPong);
}

// The clock and the gem price come from the same seconds, so they agree with each other.
void ChestSlotUI::ShowTimeLeft(int seconds) {
    TimeLabel->SetText(GameData::GetRemainingTime(seconds));
    NeedDiamond->SetText(std::to_string(Rules::GemsToFinish(seconds)));
}
