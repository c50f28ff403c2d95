/*
 * Animates the panel's height in one named task, so that a new toggle or a reset can stop the move
 * under way.
 */
#include "ui/widgets/FoldPanel.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"

#include <algorithm>

REGISTER(FoldPanel);

namespace {

constexpr float MoveSeconds = 0.15f;
constexpr std::string_view MoveTask = "fold";

} // namespace

void FoldPanel::Toggle() {
    StopTask(MoveTask);
    Start(IMove(!isShowing), MoveTask);
}

void FoldPanel::Reset() {
    StopTask(MoveTask);
    isShowing = false;
    Panel->SetHeight(MinHeight);
    Panel->GetNode()->SetActive(false);
}

Task<> FoldPanel::IMove(bool open) {
    const Ref<Rect> rect = Panel;
    // Set as the move starts, not as it ends, so a toggle during it goes the other way.
    isShowing = open;
    rect->GetNode()->SetActive(true);
    rect->Clip = true;
    const float from = open ? MinHeight : MaxHeight;
    const float to = open ? MaxHeight : MinHeight;
    for (float t = 0; t < MoveSeconds; t += Time::Delta()) {
        rect->SetHeight(std::lerp(from, to, t / MoveSeconds));
        co_await NextFrame();
    }
    // The loop ends without drawing the full time, so the exact height is set here.
    rect->SetHeight(to);
    rect->Clip = !open;
    rect->GetNode()->SetActive(open);
}
