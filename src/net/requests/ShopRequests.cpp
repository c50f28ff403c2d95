/*
 * Refreshes the shop and sends its purchases and exchanges. RefreshShop replaces the offers in
 * GameData through MergeOffers and then asks for the subscription's end; the buying methods rely
 * on those offers to tell what was bought. A purchase adds its goods through Rewards or
 * AddSeasonItem and takes the new balances through MergeBalances. The order of the two matters
 * where a gain is worked out from the old balance, which must be read before it is merged away.
 */
#include "net/MainClient.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Rewards.h"
#include "data/ServerValues.h"
#include "data/account/AttributionMgr.h"
#include "data/account/PaymentSession.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "net/Hotfix.h"
#include "net/requests/BalanceTable.h"
#include "net/requests/Merging.h"

#include <algorithm>

namespace {

/// The server lists the packs that have been bought in a text of its own format; each run of digits is one id.
bool IsListed(int id, std::string listed) {
    // The text is a copy, so it can be changed in place. Turning other characters into spaces
    // makes "12,3;45" into the words 12, 3 and 45. Whole numbers are compared, so 3 is found, but
    // 1 is not, although 12 begins with it. An empty text lists nothing.
    std::ranges::replace_if(listed, [](char character) { return character < '0' || character > '9'; }, ' ');
    return std::ranges::any_of(Words(listed), [id](const std::string& digits) { return TryParse<int>(digits) == id; });
}

/// A negative time keeps the one that is held.
void MergePromotions(const Msg::RefreshShopA& answer) {
    // The list is cleared but ShopPromotionRefreshTimes is not, and that is what lets a negative
    // time below leave the earlier one in place.
    GameData::ShopPromotionList.clear();
    for (const Msg::ShopPromotion& promotion : answer.promotion()) {
        GameData::ShopPromotionList[promotion.index()] = Share(promotion);
        if (promotion.refreshseconds() >= 0) {
            GameData::ShopPromotionRefreshTimes[promotion.index()] = SecondsFromNow(promotion.refreshseconds());
        }
    }
    // A sale that the server no longer sends is over, or bought.
    GameData::HolidayPromotionList.clear();
    GameData::HolidayPromotionRefreshTimes.clear();
    for (const Msg::HolidayPromotion& promotion : answer.holidaypromotion()) {
        GameData::HolidayPromotionList[promotion.id()] = Share(promotion);
        if (promotion.refreshseconds() >= 0) {
            GameData::HolidayPromotionRefreshTimes[promotion.id()] = SecondsFromNow(promotion.refreshseconds());
        }
    }
}

void MergeOffers(const Msg::RefreshShopA& answer) {
    Refill(GameData::ShopChestList, answer.chests());
    Refill(GameData::ShopPiceList, answer.pices());
    MergePromotions(answer);
    for (const Msg::DailyPice& offer : answer.dailypices()) {
        GameData::DailyShopPiceList[offer.shipid()] = Share(offer);
    }
    // Null stands for no free awards, so readers have to check the pointer, as
    // ReceiveShopFreeAwards does.
    GameData::ShopFree = answer.has_freeawards() ? Share(answer.freeawards()) : nullptr;
    GameData::HasDoubleToken.clear();
    const auto packs = CfgMgr::GetTable<Config::token_shop>();
    for (const auto& pack : packs->records()) {
        // The list takes the packs that are not yet bought. With packs 1, 2 and 3 in the table and
        // "2" in the answer, it becomes 1 and 3; with an empty text it holds every pack.
        if (!IsListed(pack.id(), answer.hasbuytoken())) {
            GameData::HasDoubleToken.push_back(pack.id());
        }
    }
    GameData::VipEndTime = SecondsFromNow(answer.vipremainingtime());
}

/// What was won, where the answer holds only the new balance.
int64_t Gain(int64_t before, int64_t after) {
    // From 100 to 150 the gain is 50; an equal or lower balance gives 0, never a negative gain.
    // The subtraction is unsigned because a signed one could overflow for balances that are far
    // apart, which C++ leaves undefined.
    return after > before ? static_cast<int64_t>(static_cast<uint64_t>(after) - static_cast<uint64_t>(before)) : 0;
}

/// An item of the season shop: gems, gold or crew tokens by the table, or a chest by the answer. The amount of a
/// currency comes from the item's row, not from the answer, so the balance table cannot say it.
void AddSeasonItem(int idx, const Msg::BuySeasonShopItemA& answer) {
    enum { Gems = 1, Gold, CrewTokens };
    const auto items = CfgMgr::GetTable<Config::season_shop>();
    // Items are numbered from 1 and rows from 0. With four rows, 1 to 4 are accepted and read rows
    // 0 to 3, while 0 and 5 add nothing.
    if (idx < 1 || idx > items->records_size()) {
        return;
    }
    const auto& item = items->records(idx - 1);
    switch (item.type()) {
    case Gems:
        return Increase(Me().gem, item.num());
    case Gold:
        return Increase(Me().gold, item.num());
    case CrewTokens:
        return Increase(Me().crewToken, item.num());
    // Any type other than the three currencies counts as a chest, so a new currency in the table
    // needs a case of its own above.
    default:
        Rewards::AddChestContent(answer.pices(), answer.gold(), 0);
    }
}

void AddShipPice(const Msg::Pice& pice) {
    Rewards::AddShipPices(pice.shipcfgid(), pice.picetype(), pice.picecnt());
}

} // namespace

Task<> MainClient::RefreshShop() {
    PATCH_POINT(MainClient::RefreshShop);
    const auto answer = co_await DoRequestEasy(Msg::RefreshShopR());
    // An answer without chests is taken as one without offers: the lists, the promotions and the
    // VIP time all stay as they are. The gift progress and the next refresh time are still read
    // from it.
    if (!answer.chests().empty()) {
        MergeOffers(answer);
    }
    // The shop can be refreshed before the player's data is there, so Me() is used just when
    // MyPlayerInfo is set.
    if (GameData::MyPlayerInfo) {
        Me().giftProcess = answer.freeprocess();
    }
    GameData::ShopRefreshTime = SecondsFromNow(answer.nextrefreshseconds());
    // Awaited last, so the caller resumes after both answers. False says that this is a plain
    // query and does not follow a purchase.
    co_await GetSubscribeEndTime(false);
}

Task<Msg::ExchangeA::Rlt> MainClient::Exchange(int idx) {
    PATCH_POINT(MainClient::Exchange, idx);
    Msg::ExchangeR request;
    request.set_idx(idx);
    const auto merge = [idx](const Msg::ExchangeA& answer) {
        MergeBalances(answer);
        if (answer.rlt() == Msg::ExchangeA::Success) {
            // The event counts from 0 where the shop counts from 1, so index 1 is reported as 0.
            // The value is widened before the subtraction.
            AttributionMgr::SendEvent(AttributionMgr::DiamondToGoldEvent, int64_t{idx} - 1);
        }
    };
    const auto answer = co_await DoRequest(request, merge);
    co_return answer.rlt();
}

Task<Msg::BuyPromotionA> MainClient::BuyPrmotion(int index, Msg::ModuleType type) {
    PATCH_POINT(MainClient::BuyPrmotion, index, type);
    Msg::BuyPromotionR request;
    request.set_index(index);
    request.set_moduletype(type);
    PaymentSession::PubIapInfo.Sign(request);
    // Looked up before the await, because a shop refresh answered meanwhile clears the list, and
    // the type of the bought offer would be lost with it.
    const auto offer = GameData::ShopPromotionList.ValueOr(index);
    auto answer = co_await DoRequestEasy(request);
    if (answer.rlt() == Msg::BuyPromotionA::Success) {
        if (offer && offer->promotiontype() == Msg::PT_Chest) {
            // Me().gold must still be the old balance here. With 500 held and 650 in the answer
            // the gain is 150; after MergeBalances both would be 650 and the gain 0.
            Rewards::AddPicesWithCards(answer.pices(), Gain(Me().gold, answer.gold()));
        } else if (offer && (offer->promotiontype() == Msg::PT_Parts || offer->promotiontype() == Msg::PT_IapParts)) {
            // Merged with the answer, so that a panel rebuilt meanwhile loses nothing.
            std::ranges::for_each(answer.pices(), AddShipPice);
        } else if (offer && offer->promotiontype() == Msg::PT_IapCaptain) {
            // These pieces are booked by captain id, capcfgid, while AddShipPice goes by the ship
            // id and the piece type.
            for (const Msg::Pice& pieces : answer.pices()) {
                Rewards::AddCaptainPices(pieces.capcfgid(), pieces.picecnt());
            }
        }
    }
    MergeBalances(answer);
    co_return answer;
}

Task<Msg::BuyDailyPiceA::Rlt> MainClient::BuyDailyPice(int shipId, Msg::ModuleType type) {
    PATCH_POINT(MainClient::BuyDailyPice, shipId, type);
    Msg::BuyDailyPiceR request;
    request.set_shipid(shipId);
    request.set_moduletype(type);
    const auto answer = co_await DoRequestEasy(request);
    // Merged before the result is checked, so a refusal also corrects the balances shown.
    MergeBalances(answer);
    if (answer.rlt() == Msg::BuyDailyPiceA::Success) {
        AddShipPice(answer.pice());
    }
    co_return answer.rlt();
}

Task<Msg::BuyModuleA::Rlt> MainClient::BuyPice(int64_t index) {
    PATCH_POINT(MainClient::BuyPice, index);
    Msg::BuyModuleR request;
    request.set_idx(index);
    const auto answer = co_await DoRequestEasy(request);
    MergeBalances(answer);
    if (answer.rlt() == Msg::BuyModuleA::Success) {
        AddShipPice(answer.pice());
        // The index is the offer's id and not its place in the list, so the offer is searched for
        // by id. This happens after the await, when a refresh may have refilled the list; if the
        // offer is gone there is nothing to mark as sold out.
        const auto offer = std::ranges::find(GameData::ShopPiceList, index, &Msg::ShopPice::id);
        if (offer != GameData::ShopPiceList.end()) {
            (*offer)->set_leftnum(0);
        }
    }
    co_return answer.rlt();
}

Task<Msg::BuyHolidayPromotionA> MainClient::BuyHolidayPrmotion(int id, bool isChest) {
    PATCH_POINT(MainClient::BuyHolidayPrmotion, id, isChest);
    Msg::BuyHolidayPromotionR request;
    request.set_id(id);
    PaymentSession::PubIapInfo.Sign(request);
    auto answer = co_await DoRequestEasy(request);
    if (answer.rlt() == Msg::BuyHolidayPromotionA::Success) {
        Rewards::AddPices(answer.pices(), isChest, answer.chestgold());
    }
    MergeBalances(answer);
    co_return answer;
}

Task<Msg::ReceiveShopFreeAwardsA::Rlt> MainClient::ReceiveShopFreeAwards(bool isBox) {
    PATCH_POINT(MainClient::ReceiveShopFreeAwards, isBox);
    const auto answer = co_await DoRequestEasy(Msg::ReceiveShopFreeAwardsR());
    if (answer.rlt() == Msg::ReceiveShopFreeAwardsA::Success) {
        if (isBox) {
            // Both gains are measured against the old balances, so this has to stay ahead of
            // MergeBalances.
            Rewards::AddPicesWithCards(answer.pices(), Gain(Me().gold, answer.gold()), Gain(Me().gem, answer.gem()));
        }
        MergeBalances(answer);
        if (GameData::ShopFree) {
            GameData::ShopFree->set_isreceived(true);
        }
    }
    co_return answer.rlt();
}

Task<> MainClient::GetSeasonChangeInfo() {
    PATCH_POINT(MainClient::GetSeasonChangeInfo);
    const auto answer = co_await DoRequestEasy(Msg::SeasonChangeInfoR());
    // A positive token amount is the sign that a season has changed. Otherwise the stored change,
    // the balances and the score are left alone, and the end time below is the one thing updated.
    if (answer.addseascontoken() > 0) {
        GameData::SeasonChangeInfo = Share(answer);
        MergeBalances(answer);
        Me().score = answer.curscore();
    }
    Me().seasonEndTime = SecondsFromNow(answer.seasonendtime());
}

Task<Msg::BuySeasonShopItemA> MainClient::BuySeasonShopItem(int idx) {
    PATCH_POINT(MainClient::BuySeasonShopItem, idx);
    Msg::BuySeasonShopItemR request;
    request.set_idx(idx);
    // What was bought is merged with the answer, so that a screen rebuilt meanwhile loses nothing.
    const auto merge = [idx](const Msg::BuySeasonShopItemA& answer) {
        // The balances come first, and AddSeasonItem then adds the table's amount on top of them.
        // In the other order a balance in the answer could overwrite the amount just added.
        MergeBalances(answer);
        if (answer.rlt() == Msg::BuySeasonShopItemA::Success) {
            AddSeasonItem(idx, answer);
        }
    };
    co_return co_await DoRequest(request, merge);
}

Task<> MainClient::GetCurToken() {
    PATCH_POINT(MainClient::GetCurToken);
    Msg::GetCurTokenR request;
    // The pack is taken from GameData, so CurRmbTokenId has to be set before this is called.
    request.set_id(GameData::CurRmbTokenId);
    PaymentSession::PubIapInfo.Sign(request);
    const auto answer = co_await DoRequestEasy(request);
    MergeBalances(answer);
    GameData::TopUpHasChargeToken = answer.haschargetoken();
}
