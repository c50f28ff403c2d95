/*
 * Fills a row with copies of its first child, which is hidden and kept as the pattern. Each `Fill`
 * destroys the copies of the one before, so callers must not hold on to those nodes.
 */
#include "ui/widgets/ItemRow.h"

#include "engine/scene/Register.h"
#include "rules/Reward.h"
#include "ui/widgets/RewardView.h"

REGISTER(ItemRow);

Ref<Node> ItemRow::Pattern() {
    // Taken once, before any copy is made, and then kept for later fills.
    if (!pattern && GetNode()->ChildCount() > 0) {
        pattern = GetNode()->Child(0);
        pattern->SetActive(false);
    }
    return pattern;
}

std::vector<Ref<Node>> ItemRow::Fill(int count) {
    for (const Ref<Node>& item : items) {
        if (item) {
            item->Destroy();
        }
    }
    items.clear();
    const Ref<Node> original = Pattern();
    if (!original) {
        return {};
    }
    for (int index = 0; index < count; ++index) {
        const Ref<Node> item = original->Instantiate(GetNode());
        item->SetActive(true);
        items.push_back(item);
    }
    return items;
}

void ItemRow::ShowRewards(const std::vector<Reward>& rewards) {
    // Empty rewards are dropped first, so that views and rewards pair up by index.
    std::vector<Reward> shown;
    for (const Reward& reward : rewards) {
        if (!reward.IsNone()) {
            shown.push_back(reward);
        }
    }
    const auto views = Fill<RewardView>(static_cast<int>(shown.size()));
    for (size_t index = 0; index < views.size(); ++index) {
        views[index]->Show(shown[index]);
    }
}
