#pragma once

#include "data/GameData.h"
#include "data/records/MyCard.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "rules/Reward.h"

#include <functional>

/// How every chest that a screen wins is opened. `OpenChest` is the one flow: it notes which screen the opening comes
/// from, empties the cards, sends the screen's request, loads the chest and its cards, and enters the chest-opening
/// view, which the menu joins to `EnterView`.
///
///     Task<> ShopBox::IBuy() {
///         co_await ChestReveal::OpenChest({.Origin = GameData::TOpenBoxType_Shop, .BoxKind = 0, .Quality = quality,
///                                          .Request = [this] { return IRequest(); }});
///     }
class ChestReveal {
public:
    struct Opening {
        GameData::TOpenBoxType Origin = GameData::TOpenBoxType_Menu;
        /// The chest model's kind, as `CardResourceMgr::LoadBoxObjs` takes it.
        int BoxKind = 0;
        int Quality = 1;
        /// Sends the request and says whether it succeeded; its answer's handler appends to `Rewards::Cards`.
        std::function<Task<bool>()> Request;
    };

    /// Ends once the view has been entered; a task of a screen that the view's closing shows anew would not outlive it.
    /// False when the request failed, and then nothing is shown. An answer without a
    /// card enters no view, but the top bar still takes the new balances, and the screen that it came from is given
    /// back.
    static Task<bool> OpenChest(Opening opening);

    /// The menu's chest-opening view: it takes the cards from `Rewards::Cards` and ends the opening itself.
    static inline Callback<> EnterView;

    /// The reward that a chest's card stands for.
    static Reward RewardOf(const MyCard& card);
};
