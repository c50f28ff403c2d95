/*
 * Fills one card slot from the sailor table and animates its entrance. Init has to run before
 * Show, since it settles isBest, which picks the sound that Show plays. SetRevealAlpha serves both
 * this card's name and the title of the recruiting panel.
 */
#include "ui/fleet/crew/CrewGetCardPosUI.h"

#include "config/CfgMgr.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "ui/common/art/CrewCardResourceMgr.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(CrewGetCardPosUI);

namespace {

constexpr int BestLevel = 5;
constexpr float TurnSeconds = 8;
constexpr float PulseSeconds = 1.5f;

} // namespace

void SetRevealAlpha(AlphaGroup& group, Text& outlined, float alpha) {
    group.Alpha = alpha;
    // An alpha of 0.5 still gives no rim, 0.75 gives 0.5 and 1 gives the full 1.
    const float rim = alpha > 0.5f ? (alpha - 0.5f) * 2 : 0.0f;
    outlined.OutlineColor = Color::Black.WithAlpha(rim);
}

void CrewGetCardPosUI::Init(int id) {
    const auto card = CfgMgr::GetRecordById<Config::sailor>(id);
    if (!card) {
        Log::Warning("the recruit brought card {}, which the tables lack", id);
        GetNode()->SetActive(false);
        return;
    }
    isBest = card->level() >= BestLevel;
    Light1->SetSprite(isBest ? LightSpr2 : LightSpr1);
    Name->UpdateValue(fmt::format("[[sailor_name{}]]", id));
    Name->GetText()->SetColor(isBest ? BestNameColor : Color::White);
    CrewCardResourceMgr::Ins->InitCard(CardPos, card->icon_name(), card->level(), card->color(), false);
    Light2->GetNode()->SetActive(isBest);
    if (isBest) {
        Tween::Spin(Light2->GetNode(), Vec3(0, 0, 180), TurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::Endless);
    }
    UiTween::Fade(Light1, 0.5f, PulseSeconds).SetEase(Ease::Linear).SetLoops(Tween::Endless, LoopKind::PingPong);
}

void CrewGetCardPosUI::Show(float delayTime) {
    const Ref<AlphaGroup> group = Get<AlphaGroup>();
    const Ref<Text> name = Name->GetText();
    // The swell overshoots to 1.6 and settles at 1.5, so the sound comes 0.5 seconds after the
    // delay.
    Tween::Sequence(GetNode())
        .Wait(delayTime)
        .Then(Tween::Scale(GetNode(), 1.6f, 0.3f))
        .Then(Tween::Scale(GetNode(), 1.5f, 0.2f))
        .Call(this, [this] { Audio::Play(isBest ? "GetBestCrew" : "GetCrew"); });
    // The fade shares the delay, so it runs alongside the first swell.
    Tween::Number(this, group->Alpha, 1, 0.3f, [group, name](float shown) {
        SetRevealAlpha(*group, *name, shown);
    }).SetDelay(delayTime);
}

void CrewGetCardPosUI::OnDestroy() {
    // The sequence is bound to the node and the fade to the component, so both keys have to be
    // killed.
    Tween::KillOf(GetNode());
    Tween::KillOf(this);
}
