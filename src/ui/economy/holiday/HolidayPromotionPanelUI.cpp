/*
 * Supplies the holiday carousel with its offers. MakeItems builds one for each sale on the shared
 * list that has not ended and has a template, and RefreshItem adds the sale that follows a
 * purchase. End times come from GameData::HolidayPromotionRefreshTimes, which the offers read for
 * their countdown as well.
 */
#include "ui/economy/holiday/HolidayPromotionPanelUI.h"

#include "assets/Asset.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "ui/economy/holiday/HolidayOfferTemplates.h"
#include "ui/widgets/OfferClock.h"

REGISTER(HolidayPromotionPanelUI);

namespace {

bool HasEnded(int id) {
    return HasOfferEnded(OfferEnd(GameData::HolidayPromotionRefreshTimes, id), false);
}

} // namespace

bool HolidayPromotionPanelUI::HasLivePromotion() {
    return std::ranges::any_of(GameData::HolidayPromotionList,
                               [](const auto& entry) { return !HasEnded(entry.first); });
}

void HolidayPromotionPanelUI::OnCreate() {
    Ins = this;
    Init();
}

std::vector<Ref<Node>> HolidayPromotionPanelUI::MakeItems() {
    std::vector<Ref<Node>> items;
    // Follows the last sale that really got an item, so one that has ended or has no template does
    // not decide the background. It stays 0 when none was made.
    int last = 0;
    for (const auto& [id, promotion] : GameData::HolidayPromotionList) {
        if (HasEnded(id)) {
            continue;
        }
        if (const Ref<Node> item = HolidayOfferTemplates{Item, FormatItems}.Make(id, Bg)) {
            items.push_back(item);
            last = id;
        }
    }
    if (const auto sale = CfgMgr::GetRecordById<Config::onsale>(last); sale && Asset::Ins) {
        Asset::Ins->SafeChangeHolidaySpr(Bg->Get<Image>(), sale->image_bg_name(), false);
    }
    return items;
}

void HolidayPromotionPanelUI::RefreshItem(const Msg::HolidayPromotion& promotion) {
    // The server sends the time left, turned here into an end on the local clock: 3600 seconds
    // become one hour from now. A negative value leaves the stored end as it is. This comes before
    // Make, because the offer's Init already shows the time left.
    if (promotion.refreshseconds() >= 0) {
        GameData::HolidayPromotionRefreshTimes[promotion.id()] =
            DateTime::Now() + Duration::FromSeconds(promotion.refreshseconds());
    }
    if (const Ref<Node> item = HolidayOfferTemplates{Item, FormatItems}.Make(promotion.id(), Bg)) {
        Insert(item);
    }
}
