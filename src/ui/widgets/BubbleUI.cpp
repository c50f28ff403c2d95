/*
 * Grows a text bubble, holds it and shrinks it in one task, kept in `c`. A new `Show` replaces
 * that task, while `Hide` stops it and drops the scale to nothing, as enabling the node does.
 */
#include "ui/widgets/BubbleUI.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(BubbleUI);

namespace {

constexpr float PopSeconds = 0.15F;

} // namespace

void BubbleUI::SetStr(std::string_view textStr) {
    if (CurtTextStr != textStr) {
        CurtTextStr = textStr;
        tipsText->UpdateValue(textStr);
    }
}

void BubbleUI::SetParams(std::vector<std::string> pms) {
    tipsText->UpdateParams(std::move(pms));
}

void BubbleUI::Show(float durTime) {
    if (GetNode()->ActiveInScene() && !CurtTextStr.empty()) {
        c.Stop();
        c = Start(IShowTips(durTime));
    }
}

void BubbleUI::Hide() {
    c.Stop();
    GetNode()->SetLocalScale(0);
}

void BubbleUI::OnEnable() {
    Hide();
}

Task<> BubbleUI::IShowTips(float durTime) {
    // Starts from the present scale, so a repeated `Show` does not jump: at 0.4, `grown` begins at
    // 0.06 and 0.09 s remain.
    for (float grown = GetNode()->LocalScale().x * PopSeconds; grown < PopSeconds;) {
        grown += Time::Delta();
        GetNode()->SetLocalScale(Clamp01(grown / PopSeconds));
        co_await NextFrame();
    }
    co_await Seconds(durTime);
    for (float shrunk = 0; shrunk < PopSeconds;) {
        shrunk += Time::Delta();
        GetNode()->SetLocalScale(1 - Clamp01(shrunk / PopSeconds));
        co_await NextFrame();
    }
}
