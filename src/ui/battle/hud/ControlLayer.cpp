/*
 * Fits the control layer to the battle once, in `OnCreate`: one of the two helms is destroyed, and
 * panels that the mode has no use for are hidden. The other methods then switch or fade what
 * remains, so `FrozenUIs` must list only images that still exist.
 */
#include "ui/battle/hud/ControlLayer.h"

#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/battle/chat/BattleChatTextContentUI.h"
#include "ui/battle/controls/CancelBtn.h"
#include "ui/battle/controls/helm/Helm.h"

REGISTER(ControlLayer);

void ControlLayer::OnCreate() {
    KeepOneHelm();
    if (GameConfig::TestCaptain) {
        ShowOnlyTheMarker();
    }
    NetState->SetActive(!GameData::IsGuide);
    VsPanel->SetActive(!GameData::IsGuide && Battle::IsNormal() && GameData::Mode != ModeNumber::FreeForAll);
    TopRight->SetActive(!Battle::IsChapter());
}

void ControlLayer::KeepOneHelm() {
    // The tutorial gets the lever whatever scheme is set.
    const bool usesLever = GameData::ControlMode == Helm::LeverScheme || GameData::IsGuide;
    const Ref<Node> unused = usesLever ? WheelHelm : LeverHelm;
    // Must come before the helm is destroyed: `ShowFrost` and `SetFrostAlpha` would otherwise go
    // on using its images.
    std::erase_if(FrozenUIs, [&](const Ref<Image>& frost) { return frost->GetNode()->IsWithin(unused); });
    unused->Destroy();
    (usesLever ? LeverHelm : WheelHelm)->SetActive(true);
}

void ControlLayer::ShowOnlyTheMarker() {
    for (const Ref<Node>& child : GetNode()->Children()) {
        if (child != Target) {
            // Made transparent and not inactive, so the controls keep running. Only direct
            // children are compared, so `Target` must be one of them to stay visible.
            child->GetOrAdd<AlphaGroup>()->Alpha = 0;
        }
    }
}

void ControlLayer::ShowGroups(bool visible) {
    Target->SetActive(visible);
    for (const Ref<Node>& group : Groups) {
        group->SetActive(visible);
    }
    // Stays hidden in both cases, even when the groups are shown.
    Cancel->GetNode()->SetActive(false);
}

void ControlLayer::ShowFrost(bool visible) {
    for (const Ref<Image>& frost : FrozenUIs) {
        frost->GetNode()->SetActive(visible);
    }
}

void ControlLayer::SetFrostAlpha(float alpha) {
    for (const Ref<Image>& frost : FrozenUIs) {
        frost->SetAlpha(alpha);
    }
}
