// The broadcast panels. Only a platform that broadcasts the screen has them; this edition's answers that it does not.

#include "assets/Resources.h"
#include "platform/device/ShareMediator.h"
#include "platform/local/ReplayKitMediator.h"
#include "ui/battle/BattleUI.h"

namespace {

// Takes the field by reference, so the first call stores the new panel in it and later calls only
// switch that one on again. `parent` matters for the first call alone.
Ref<Node> MadeOrShown(Ref<Node>& panel, std::string_view name, const Ref<Node>& parent) {
    if (panel) {
        panel->SetActive(true);
    } else {
        panel = Resources::Load(name)->Instantiate(parent);
    }
    return panel;
}

void HideIfMade(const Ref<Node>& panel) {
    if (panel) {
        panel->SetActive(false);
    }
}

} // namespace

// Falls back to the screen's own node where the layout has no node of that name, so a panel gets a
// parent either way.
Ref<Node> BattleUI::ReplaykitPos() const {
    const Ref<Node> pos = GetNode()->FindDeep("ReplaykitPos");
    return pos ? pos : GetNode();
}

void BattleUI::ShowReplaykit() {
    const Ref<ReplayKitMediator> broadcast = ReplayKitMediator::instance;
    if (!ShareMediator::IsBroadcastEnable() || !broadcast || !broadcast->IsPlaying()) {
        return;
    }
    // The two panels exclude each other: one is made or switched on, and the other is hidden if it
    // was ever made.
    MadeOrShown(ReplaykitUI2, "Scenes/ReplayKitPanel", ReplaykitPos());
    HideIfMade(ReplaykitUI1);
}

// Unlike `ShowReplaykit`, this does not ask whether a broadcast is playing.
void BattleUI::HideReplaykit() {
    if (!ShareMediator::IsBroadcastEnable()) {
        return;
    }
    if (ReplaykitUI1) {
        ReplaykitUI1->SetActive(false);
    } else {
        MadeOrShown(ReplaykitUI1, "Scenes/ReplayKitPanel2", ReplaykitPos());
    }
    HideIfMade(ReplaykitUI2);
}

void BattleUI::StartReplayKitListener() {
    ShowReplaykit();
}

void BattleUI::ListenForBroadcast() {
    if (ShareMediator::IsBroadcastEnable() && ReplayKitMediator::instance) {
        ReplayKitMediator::instance->StartSuccessCallback = {this, &BattleUI::StartReplayKitListener};
    }
}
