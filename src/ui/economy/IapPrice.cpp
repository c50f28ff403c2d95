#include "ui/economy/IapPrice.h"

#include "config/CfgMgr.h"
#include "engine/ui/Text.h"
#include "ui/economy/IapMediater.h"

namespace {

constexpr float RetrySeconds = 5;

} // namespace

std::string ProductOfPromotion(int promotionId) {
    for (const auto& product : CfgMgr::GetTable<Config::iaps_shop>()->records()) {
        if (product.promotion_id() == promotionId) {
            return product.product_id();
        }
    }
    return "";
}

Task<> IShowIapPrice(Ref<Text> cost, std::string productId, Callback<> onPrice) {
    cost->SetText(IapMediater::GetPriceByID(productId));
    while (cost->GetText().empty()) {
        co_await Seconds(RetrySeconds);
        cost->SetText(IapMediater::GetPriceByID(productId));
    }
    onPrice();
}
