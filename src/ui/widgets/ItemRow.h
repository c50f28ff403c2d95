#pragma once

#include "engine/scene/Node.h"

#include <vector>

struct Reward;

/// A centred row of n like items: its first child is the pattern, which stays hidden and is copied once for each
/// item. A `<Row>` or `<Grid>` with `<ItemRow/>` and one child.
///
///     <Row bind="Rewards" gap="16"><ItemRow/><RewardIcon/></Row>
///     Rewards->ShowRewards(rewards);                      // or: for (auto& cell : Rewards->Fill<MyCell>(3)) ...
class ItemRow : public Component {
public:
    /// `count` copies of the pattern, in order; those of an earlier fill are destroyed.
    std::vector<Ref<Node>> Fill(int count);

    template <class Item>
    std::vector<Ref<Item>> Fill(int count) {
        std::vector<Ref<Item>> items;
        for (const Ref<Node>& node : Fill(count)) {
            items.push_back(node->Get<Item>());
        }
        return items;
    }

    /// A `RewardView` for each reward; rewards of kind `None` are left out.
    void ShowRewards(const std::vector<Reward>& rewards);

private:
    REFLECT(ItemRow, Component);

    Ref<Node> Pattern();

    Ref<Node> pattern;
    std::vector<Ref<Node>> items;
};
