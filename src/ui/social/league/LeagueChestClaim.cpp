/*
 * Claims the league chest from within the chest view's own request callback and reports to the
 * caller whether it was paid.
 */
#include "ui/social/league/LeagueChestClaim.h"

#include "data/GameData.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/league/LeagueChestPreview.h"
#include "ui/widgets/ChestReveal.h"

namespace LeagueChestClaim {

Task<bool> Claim(bool tellRefusal) {
    // Shared with the request callback, which writes the server's answer into it, so that the
    // answer can still be named after the view returns. It starts as Other, which is what a caller
    // hears of if the request never ran.
    auto result = MakeShared<Msg::PickLeagueChestA::Rlt>(Msg::PickLeagueChestA::Other);
    const bool paid = co_await ChestReveal::OpenChest({.Origin = GameData::TOpenBoxType_League,
                                                       .BoxKind = 0,
                                                       .Quality = LeagueChestPreview::QualityAt(GameData::MyArenaLv()),
                                                       .Request = [result]() -> Task<bool> {
                                                           *result = co_await MainClient::Ins->PickLeagueChest();
                                                           co_return *result == Msg::PickLeagueChestA::Success;
                                                       }});
    if (!paid && tellRefusal) {
        MenuMgr::Ins->ShowTips(ResultName(*result));
    }
    co_return paid;
}

} // namespace LeagueChestClaim
