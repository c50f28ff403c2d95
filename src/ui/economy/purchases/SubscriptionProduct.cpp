/*
 * Finds the subscription's product row and tells from the stored end time whether one runs.
 */
#include "ui/economy/purchases/SubscriptionProduct.h"

#include "data/GameData.h"

namespace Subscription {
namespace {

constexpr int SubscriptionKind = 8;

} // namespace

Row<Config::iaps_shop> Product() {
    const auto& rows = CfgMgr::GetTable<Config::iaps_shop>()->records();
    // Walks backwards so that the last matching row wins; an empty table starts at -1 and skips
    // the loop.
    for (int i = rows.size() - 1; i >= 0; --i) {
        if (rows[i].iap_type() == SubscriptionKind) {
            return CfgMgr::GetRecordById<Config::iaps_shop>(rows[i].id());
        }
    }
    return nullptr;
}

bool IsRunning() {
    return GameData::SubscribeEndTime > DateTime::Now();
}

} // namespace Subscription
