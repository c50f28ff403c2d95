/*
 * Pops a bubble up and shrinks it away with one scaling task at a time. ShowAt, OnEnable and a
 * Hide that has something to hide stop the running task first, so that two of them never pull at
 * the same scale.
 */
#include "ui/widgets/TipBubble.h"

#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/widgets/BubbleToggle.h"

REGISTER(TipBubble);

void TipBubble::OnEnable() {
    scaling.Stop();
    shown = false;
    GetNode()->SetLocalScale(0);
}

void TipBubble::ShowAt(const Ref<Node>& anchor, std::string_view key, std::vector<std::string> params) {
    Words->Show(key, std::move(params));
    if (anchor) {
        // The bubble's tail points down at the middle of the anchor's top edge.
        const auto corners = anchor->Get<Rect>()->WorldCorners();
        Get<Rect>()->SetWorldPosition((corners.at(1) + corners.at(2)) * 0.5F);
    }
    shown = true;
    scaling.Stop();
    GetNode()->SetLocalScale(0);
    scaling = Start(BubbleToggle::IScale(GetNode(), 1, BubbleToggle::InSeconds));
}

void TipBubble::Hide() {
    // A repeated Hide must not start the shrinking over.
    if (!shown) {
        return;
    }
    shown = false;
    scaling.Stop();
    scaling = Start(BubbleToggle::IScale(GetNode(), 0, BubbleToggle::OutSeconds));
}
