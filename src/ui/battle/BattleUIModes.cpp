#include "assets/Resources.h"
#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/modes/ModeWidget.h"
#include "ui/battle/results/GameOverUI.h"
#include "ui/common/language/LanguageLabel.h"

namespace {

struct ModeTemplates {
    int Mode;
    const char* Widget;
    const char* Pointer = nullptr;
};

/// The flag mode has none.
constexpr ModeTemplates TemplatesByMode[] = {
    {ModeNumber::Stronghold, "Battle/Modes/Stronghold", "Battle/Modes/StrongholdPointer"},
    {ModeNumber::Escort, "Battle/Modes/Escort", "Battle/Modes/EscortPointer"},
    {ModeNumber::DeathMatch, "Battle/Modes/DeathMatch"},
    {ModeNumber::Star, "Battle/Modes/Stars"},
    {ModeNumber::KillRace, "Battle/Modes/KillRace"},
    {ModeNumber::FreeForAll, "Battle/Modes/FreeForAll"},
};

constexpr float BackdropAlpha = 0.5f;
constexpr float BackdropFadeTime = 0.8f;

} // namespace

void BattleUI::AddModeWidgets() {
    // A tutorial has the stronghold's, and shows them when it comes to explain them.
    const int mode = GameData::IsGuide ? ModeNumber::Stronghold : GameData::Mode;
    const auto* templates = std::ranges::find(TemplatesByMode, mode, &ModeTemplates::Mode);
    if (!Battle::IsNormal() || templates == std::end(TemplatesByMode)) {
        return;
    }
    ModeUI = Resources::Load(templates->Widget)->Instantiate(BaseUI);
    ModeUI->SetActive(!GameData::IsGuide);
    if (templates->Pointer != nullptr) {
        // Over the controls: at the screen's edge the pointer runs past the buttons, and behind them it is lost. It
        // catches no touches, so the buttons under it still take theirs.
        FootholdCue = Resources::Load(templates->Pointer)->Instantiate(ControlUI);
        FootholdCue->SetActive(!GameData::IsGuide);
    }
}

void BattleUI::ShowGameOver(const Msg::GameOver& mgo) {
    if (GuildTips) {
        GuildTips->SetActive(false);
    }
    ControlUI->SetActive(false);
    SettingBtn->SetActive(false);
    TrainingTips->GetNode()->Parent()->SetActive(false);
    ShowOnly(nullptr);

    Tween animation = ModeUI ? ModeUI->Get<ModeWidget>()->PlayOverAnim(mgo.winteam()) : nullptr;
    if (animation) {
        UiTween::Fade(BaseUI->Get<Image>(), BackdropAlpha, BackdropFadeTime);
        animation.OnComplete(this, [this, mgo] { GameOverAninmEnd(mgo); });
    } else {
        GameOverAninmEnd(mgo);
    }
}

void BattleUI::GameOverAninmEnd(const Msg::GameOver& mgo) {
    BaseUI->SetActive(false);
    ShowOnly(GameOverUI);
    GameOverUI->Get<::GameOverUI>()->GameOver(mgo);
}
