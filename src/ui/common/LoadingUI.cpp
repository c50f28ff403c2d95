/*
 * Folds a manual switch and a count of holds into one active state of the node. Each enabling
 * hides the spinner and background again and starts a task that reveals them after `SpinnerDelay`.
 */
#include "ui/common/LoadingUI.h"

#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"

REGISTER(LoadingUI);

namespace {

constexpr float SpinnerDelay = 1;
constexpr float DegreesPerFrame = -3;

} // namespace

Ref<LoadingUI> LoadingUI::Find() {
    static Ref<LoadingUI> found;
    if (!found) {
        const std::vector<Ref<LoadingUI>> all = Scenes::FindAll<LoadingUI>();
        found = all.empty() ? nullptr : all.front();
    }
    return found;
}

void LoadingUI::Show(bool isShow) {
    switchedOn = isShow;
    // Adding zero only re-evaluates the state, so `Show(false)` leaves the overlay up while a
    // guard still holds it.
    AddHolds(0);
}

void LoadingUI::OnEnable() {
    Img->SetActive(false);
    Bg->SetActive(false);
    Start(IAction());
}

void LoadingUI::AddHolds(int count) {
    holds += count;
    GetNode()->SetActive(switchedOn || holds > 0);
}

Task<> LoadingUI::IAction() {
    co_await Seconds(SpinnerDelay);
    Img->SetLocalEuler(Vec3(0));
    Img->SetActive(true);
    Bg->SetActive(true);
    while (true) {
        Img->TurnLocally({0, 0, DegreesPerFrame});
        co_await NextFrame();
    }
}
