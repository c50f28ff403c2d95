/*
 * Shows short texts on one shared toast, which `Create` reuses while it lives and otherwise
 * instantiates. `Show` sets the text and restarts the task that waits, fades and at last destroys
 * the node, so the next text after that gets a new toast.
 */
#include "ui/common/TextTipsMgr.h"

#include "assets/Resources.h"
#include "data/Presence.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(TextTipsMgr);

namespace {

constexpr float UsualWait = 1.2F;
constexpr float FadeSeconds = 0.8F;
constexpr float Rise = 100;

// The constant exists for its initialiser, which joins the signal at static initialisation and for
// good.
[[maybe_unused]] const bool ServesLowerLayers = [] {
    Presence::ShowTips.Join(
        Object::Forever(), [](const Ref<Node>& parent, const std::string& tips) { TextTipsMgr::Create(parent, tips); });
    return true;
}();

} // namespace

void TextTipsMgr::Create(const Ref<Node>& parent, std::string_view tips, std::vector<std::string> pms) {
    // A doomed toast would take the new text down with it, so it is passed over. With no live
    // toast and no active parent the text is dropped.
    if (Ins && !Ins->GetNode()->IsDoomed()) {
        Ins->Show(tips, std::move(pms));
    } else if (parent && parent->ActiveInScene()) {
        Resources::Load("Scenes/TextTips")->Instantiate<TextTipsMgr>(parent)->Show(tips, std::move(pms));
    }
}

void TextTipsMgr::Show(std::string_view text, std::vector<std::string> pms) {
    Line->Show(text, std::move(pms));
    // `Show` resets the wait, so `SetWaitTime` must come after it; the task rereads the value each
    // frame.
    waitTime = UsualWait;
    // Two running tasks would fight over the fade, and the older would destroy the node under the
    // newer text.
    C.Stop();
    C = Start(IShow());
}

void TextTipsMgr::OnCreate() {
    Ins = this;
}

// A toast that is hidden with its parent has lost its task, and would swallow every later text.
void TextTipsMgr::OnDisable() {
    GetNode()->Destroy();
}

Task<> TextTipsMgr::IShow() {
    // A toast reused in the middle of its fade has to come back to its place and full opacity.
    ShowFade(0);
    for (float held = 0; held < waitTime;) {
        held += Time::Delta();
        co_await NextFrame();
    }
    for (float faded = 0; faded < FadeSeconds;) {
        faded += Time::Delta();
        ShowFade(Clamp01(faded / FadeSeconds));
        co_await NextFrame();
    }
    GetNode()->Destroy();
}

void TextTipsMgr::ShowFade(float k) const {
    // The backing and outline go twice as fast as the letters: at k = 0.25 they are at 0.5 and the
    // letters at 0.75, and from k = 0.5 only the letters are left.
    const float backing = 1 - Clamp01(2 * k);
    Get<Rect>()->SetLocalPosition({0, Rise * k});
    Get<Image>()->SetAlpha(backing);
    Line->GetText()->SetColor(Color::White.WithAlpha(1 - k));
    Line->GetText()->OutlineColor = Color::Black.WithAlpha(backing);
}
