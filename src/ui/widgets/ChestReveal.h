#pragma once

#include "data/GameData.h"
#include "data/records/MyCard.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "rules/Reward.h"

#include <functional>
#include <vector>

class ItemRow;
class Image;
class Text;

/// How every chest that a screen wins is opened. `OpenChest` is the one flow: it notes which screen the opening comes
/// from, empties the cards, sends the screen's request, loads the chest and its cards, and enters the chest-opening
/// view, which the menu joins to `EnterView`. Where no view has joined (out of the menu, in tests) the flat reveal of
/// this component shows the cards: the chest stands where it was tapped, its cards come out one a tap, and a last tap
/// closes it.
///
///     Task<> ShopBox::IBuy() {
///         co_await ChestReveal::OpenChest({.Origin = GameData::TOpenBoxType_Shop, .BoxKind = 0, .Quality = quality,
///                                          .Request = [this] { return IRequest(); }, .From = Icon->GetNode()});
///     }
class ChestReveal : public Component {
public:
    struct Opening {
        GameData::TOpenBoxType Origin = GameData::TOpenBoxType_Menu;
        /// The chest model's kind, as `CardResourceMgr::LoadBoxObjs` takes it.
        int BoxKind = 0;
        int Quality = 1;
        /// Sends the request and says whether it succeeded; its answer's handler appends to `Rewards::Cards`.
        std::function<Task<bool>()> Request;
        /// Where the flat reveal's chest comes from; null is the centre.
        Ref<Node> From;
    };

    /// False when the request failed, and then nothing is shown. An answer without a card enters no view, but the
    /// top bar still takes the new balances.
    static Task<bool> OpenChest(Opening opening);

    /// The menu's chest-opening view: it takes the cards from `Rewards::Cards` and ends the opening itself.
    static inline Callback<> EnterView;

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
