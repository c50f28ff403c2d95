/*
 * Pays out one table row. A currency is added to the player's data at once, with an animation or a
 * toast; any other kind applies its pieces and opens the box panel after the box and the cards
 * have loaded.
 */
#include "ui/activities/ChestTableGrant.h"

#include "data/GameData.h"
#include "data/Rewards.h"
#include "data/ServerValues.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/menu/root/MenuMgr.h"

namespace {

enum Kind { Gems = 1, Gold, CrewTokens, ShipPartsChest, SkinTokens = 7 };

} // namespace

// The arguments are taken by value because the coroutine can outlive the caller's own.
Task<> GrantChestTableRow(ChestTableRow row, google::protobuf::RepeatedPtrField<Msg::Pice> pices, Ref<Node> from) {
    MyPlayer& player = *GameData::MyPlayerInfo;
    MenuMgr& menu = *MenuMgr::Ins;
    if (row.Kind == Gems) {
        Increase(player.gem, row.Num);
        menu.AnimationGetDiamond(from, 0, false);
    } else if (row.Kind == Gold) {
        Increase(player.gold, row.Num);
        menu.AnimationGetGold(from, false);
    } else if (row.Kind == CrewTokens) {
        Increase(player.crewToken, row.Num);
        menu.ShowTips("[[receive_success]]");
    } else if (row.Kind == SkinTokens && row.SkinTokens) {
        Increase(player.skinToken, row.Num);
        menu.ShowTips("[[receive_success]]");
    } else {
        GameData::OpenBoxType = GameData::TOpenBoxType_BattlePass;
        CardResourceMgr& cards = *CardResourceMgr::Ins;
        cards.ClearCards();
        Rewards::AddPicesWithCards(pices);
        // Kind 4 loads box 0 with its RewardId as quality. Kind 5 with RewardId 4 loads box 1 at
        // quality 3, and a RewardId of 1 stays at 1.
        const int quality = row.Kind == ShipPartsChest ? row.RewardId : std::max(1, row.RewardId - 1);
        co_await cards.LoadBoxObjs(row.Kind - ShipPartsChest, quality);
        co_await cards.LoadCardObjs();
        menu.ShowOpenBoxPanel();
    }
}
