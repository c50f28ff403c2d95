#include "ui/widgets/SaleTitle.h"

#include "engine/core/maths/Color.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"

namespace {

/// Red, green and blue from 0 to 1, opaque. A channel that the row lacks is full.
Color ColorOf(const google::protobuf::RepeatedField<float>& channels) {
    const auto channel = [&](int index) { return index < channels.size() ? channels.Get(index) : 1.0f; };
    return {channel(0), channel(1), channel(2), 1};
}

} // namespace

void ShowSaleTitle(LanguageLabel& title, const Config::onsale::Record& sale) {
    title.UpdateValue(sale.big_title_key());
    title.GetText()->SetColor(ColorOf(sale.font_color()));
    title.GetText()->OutlineColor = ColorOf(sale.strokes_color());
}
