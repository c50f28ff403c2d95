/*
 * Finds and shows the prices of real-money goods, and turns a purchase away where billing is not
 * supported.
 */
#include "ui/economy/IapPrice.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "ui/economy/IapMediater.h"
#include "ui/menu/root/MenuMgr.h"

namespace {

constexpr float RetrySeconds = 5;

} // namespace

std::string ProductOfPromotion(int promotionId) {
    for (const auto& product : CfgMgr::GetTable<Config::iaps_shop>()->records()) {
        // If several products name the same promotion, the first in the table wins.
        if (product.promotion_id() == promotionId) {
            return product.product_id();
        }
    }
    return "";
}

Task<> IShowIapPrice(Ref<Text> cost, std::string productId, Callback<> onPrice) {
    cost->SetText(IapMediater::GetPriceByID(productId));
    // The label itself is the loop's condition. A price found at the third try shows after 10
    // seconds; without one the task goes on asking and onPrice does not run.
    while (cost->GetText().empty()) {
        co_await Seconds(RetrySeconds);
        cost->SetText(IapMediater::GetPriceByID(productId));
    }
    onPrice();
}

bool RefusesWithoutBilling() {
    if (GameConfig::SupportInBilling) {
        return false;
    }
    Audio::Play(SoundMgr::ErrorSound);
    MenuMgr::Ins->ShowPromptDialog("[[no_in_billing]]", 1);
    return true;
}
