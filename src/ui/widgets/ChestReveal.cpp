/*
 * Takes a chest from its request to its view, and turns a chest's card into a reward. The card
 * list is shared state: it is emptied first, filled while the request runs, and left for the view
 * to read.
 */
#include "ui/widgets/ChestReveal.h"

#include "data/Rewards.h"
#include "rules/Kinds.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/widgets/PaidAction.h"

Reward ChestReveal::RewardOf(const MyCard& card) {
    switch (card.Type) {
    case MyCard::Gem:
        return Reward::Of(Currency::Gems, card.Num);
    case MyCard::Gold:
        return Reward::Of(Currency::Gold, card.Num);
    case MyCard::CaptainPice:
        return {.Kind = RewardKind::CaptainPart, .Id = card.Id, .Count = card.Num};
    default:
        if (card.Type >= Msg::MT_Armor && card.Type <= Msg::MT_Horns) {
            return {.Kind = RewardKind::ShipModulePart, .Id = card.Id, .Count = card.Num, .Module = card.Type};
        }
        return {};
    }
}

Task<bool> ChestReveal::OpenChest(Opening opening) {
    GameData::OpenBoxType = opening.Origin;
    // Has to come before the request, whose handler appends: cards of an earlier opening would
    // otherwise stay in the list.
    Rewards::Cards.clear();
    bool success = false;
    {
        // Lives only in this block, so the guard is gone before the view is entered.
        const LoadingGuard loading;
        success = co_await opening.Request();
        if (success && !Rewards::Cards.empty() && CardResourceMgr::Ins) {
            co_await CardResourceMgr::Ins->LoadBoxObjs(opening.BoxKind, opening.Quality);
            co_await CardResourceMgr::Ins->LoadCardObjs();
        }
    }
    PaidAction::RefreshTopBar();
    if (success && EnterView) {
        EnterView();
    }
    co_return success;
}
