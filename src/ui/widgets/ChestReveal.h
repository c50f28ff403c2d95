#pragma once

#include "data/records/MyCard.h"
#include "engine/scene/Node.h"
#include "rules/Reward.h"

#include <vector>

class ItemRow;
class Image;
class Text;

/// The opening of a chest: the chest stands where it was tapped, and its cards come out of it one by one, each with
/// a tap, into a row; a last tap closes the view. Chests of the menu, the shop, the pass, the tasks and the clan shop
/// all open through it.
///
///     co_await ChestReveal::Open(DialogLayer, Icon->GetNode(), 3, Rewards::Cards);
class ChestReveal : public Component {
public:
    /// Runs to the view's closing. `origin` is the node whose place the chest flies from; null is the centre.
    static Task<> Open(Ref<Node> parent, Ref<Node> origin, int quality, std::vector<MyCard> cards);

    /// The reward that a chest's card stands for.
    static Reward RewardOf(const MyCard& card);

    void OnTap();

private:
    REFLECT(ChestReveal, Component, Fields(Chest, Cards, Left, Hint), Actions(OnTap));

    Task<> IReveal(Ref<Node> origin, int quality, std::vector<MyCard> cards);

    Ref<Image> Chest;
    Ref<ItemRow> Cards;
    /// How many cards are still inside.
    Ref<Text> Left;
    Ref<Node> Hint;
    bool tapped = false;
};
