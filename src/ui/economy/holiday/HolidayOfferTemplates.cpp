/*
 * Turns the id of a sale into an offer on the screen: the row of `onsale` decides between the
 * plain template and one picked by style, the copy goes under the parent, and its HolidayOfferUI
 * fills it in.
 */
#include "ui/economy/holiday/HolidayOfferTemplates.h"

#include "config/CfgMgr.h"
#include "engine/core/Log.h"
#include "ui/economy/holiday/HolidayOfferUI.h"

namespace {

constexpr int FormatMode = 1;

} // namespace

Ref<Node> HolidayOfferTemplates::Make(int id, const Ref<Node>& parent) const {
    const auto sale = CfgMgr::GetRecordById<Config::onsale>(id);
    if (!sale) {
        Log::Warning("The holiday sale {} is missing from the tables", id);
        return nullptr;
    }
    const bool isFormatted = sale->is_format_mode() == FormatMode;
    const int style = sale->style_type();
    if (isFormatted && (style < 1 || style > std::ssize(FormatItems))) {
        Log::Warning("The holiday sale {} has the style {}, which has no template", id, style);
        return nullptr;
    }
    // Styles count from 1 and the list from 0, so style 2 takes `FormatItems[1]`; the check above
    // keeps the index in range.
    const Ref<Node> item = (isFormatted ? FormatItems.at(style - 1) : Item)->Instantiate(parent);
    item->Get<HolidayOfferUI>()->Init(id);
    return item;
}
