#pragma once

#include "ui/economy/holiday/HolidayOfferUI.h"

#include <vector>

/// A plain holiday sale: its title, its contents with a mark when they are cut in price, its pictures, and a price in
/// gems or gold, or for money. A sale with a chest can show what the chest holds.
class HolidayPromotionItemUI : public HolidayOfferUI {
public:
    void Init(int id) override;
    void Buy();
    void ShowBoxDialog();

private:
    REFLECT(HolidayPromotionItemUI, HolidayOfferUI, Fields(Des2, Icon, Items), Actions(Buy, ShowBoxDialog));

    Ref<LanguageLabel> Des2;
    Ref<Image> Icon;
    /// The style pictures, the first for `style_type` 1.
    std::vector<Ref<Image>> Items;
};
