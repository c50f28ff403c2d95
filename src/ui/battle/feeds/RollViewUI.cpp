/*
 * Stacks copies of the template downwards from y = 0. `AddContent` asks `dy` for the free place
 * below the active entries, and `OnFrame` lifts each entry towards the end of the one before it.
 * Child order is therefore also the order from top to bottom.
 */
#include "ui/battle/feeds/RollViewUI.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"

#include <ranges>

REGISTER(RollViewUI);

Ref<Node> RollViewUI::AddContent() {
    const Ref<Node> entry = GetNode()->Child(0)->Instantiate(GetNode());
    // Measured while the copy is still inactive, or the copy itself would count as the lowest
    // entry.
    const float top = dy();
    entry->SetActive(true);
    entry->Get<Rect>()->SetAnchoredPosition({0, top});
    return entry;
}

float RollViewUI::dy() const {
    float bottom = 0;
    for (const Node* entry : GetNode()->RawChildren()) {
        if (entry->Active()) {
            const Ref<Rect> area = entry->Get<Rect>();
            // Positions fall going down: an entry at -40 with a height of 30 ends at -70.
            bottom = area->AnchoredPosition().y - area->Height();
        }
    }
    return bottom;
}

void RollViewUI::OnEnable() {
    const std::vector<Ref<Node>> children = GetNode()->Children();
    // The first child is the template, which later entries are copied from, so it must survive.
    for (const Ref<Node>& entry : children | std::views::drop(1)) {
        entry->SetActive(false);
        entry->Destroy();
    }
}

void RollViewUI::OnFrame() {
    float bottom = 0;
    for (const Node* entry : GetNode()->RawChildren()) {
        if (!entry->Active()) {
            continue;
        }
        const Ref<Rect> area = entry->Get<Rect>();
        const float top = area->AnchoredPosition().y;
        if (top < bottom) {
            area->SetAnchoredY(MoveTowards(top, bottom, UpSpeed * Time::Delta()));
        }
        // Read again after the move, so that the entries below follow in the same frame.
        bottom = area->AnchoredPosition().y - area->Height();
    }
}
