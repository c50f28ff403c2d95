/*
 * Runs one banner through its life: Init fills in the text, OnStart begins IShow, which slides it
 * down, waits, slides it up and destroys the node. OnDestroy then raises ShowNewNotice.
 */
#include "ui/activities/prompts/NoticeMgr.h"

#include "data/Presence.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(NoticeMgr);

namespace {

constexpr float SlideSeconds = 0.15f;
constexpr float StaySeconds = 2;

} // namespace

void NoticeMgr::Init(std::string_view contentTag, std::vector<std::string> pms) {
    Content->Show(contentTag, std::move(pms));
}

void NoticeMgr::OnCreate() {
    Ins = this;
}

void NoticeMgr::OnStart() {
    Rt = Get<Rect>();
    Start(IShow());
}

void NoticeMgr::OnDestroy() {
    Ins = nullptr;
    // No new notice is asked for while the scene is being left.
    if (!Scenes::IsLeaving()) {
        Presence::Menu.ShowNewNotice.Raise();
    }
}

Task<> NoticeMgr::IShow() {
    co_await ISlide(0, 1);
    co_await Seconds(StaySeconds);
    co_await ISlide(1, 0);
    GetNode()->Destroy();
}

Task<> NoticeMgr::ISlide(float from, float to) {
    for (float t = 0; t < SlideSeconds;) {
        t += Time::Delta();
        // Capped at 1, so a long last frame still ends exactly on `to`.
        const float down = Lerp(from, to, std::min(t / SlideSeconds, 1.0f));
        Rt->SetAnchoredPosition({Rt->AnchoredPosition().x, -down * Rt->Size().y});
        co_await NextFrame();
    }
}
