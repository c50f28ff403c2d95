#pragma once

#include "engine/scene/Node.h"
#include "rules/Price.h"

class Image;
class Text;

/// A price or an amount: the number, with its currency's icon behind it. A price that the player cannot pay turns
/// its number red.
///
///     <PriceTag bind="Cost" currency="gems"/>           <!-- a Row of the number and the icon -->
///     Cost->Show({Currency::Gems, row->price()});
class PriceTag : public Component {
public:
    void Show(const ::Price& price);
    /// An amount that is not a price: it never turns red.
    void ShowAmount(Currency currency, std::int64_t amount);

private:
    REFLECT(PriceTag, Component, Fields(Amount, Icon));

    void ShowIcon(Currency currency) const;

    Ref<Text> Amount;
    Ref<Image> Icon;
};
