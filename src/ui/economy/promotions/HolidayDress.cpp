/*
 * Changes or switches off pictures on promotion nodes, and leaves everything alone until the
 * player's info has arrived with its holiday flag set.
 */
#include "ui/economy/promotions/HolidayDress.h"

#include "assets/Asset.h"
#include "data/GameData.h"
#include "engine/ui/Image.h"

namespace HolidayDress {

bool IsOn() {
    return GameData::MyPlayerInfo && GameData::MyPlayerInfo->isHoliday;
}

void Put(const Ref<Node>& node, const std::string& name) {
    if (!IsOn() || !Asset::Ins || !Asset::Ins->GetHolidaySprB(name)) {
        return;
    }
    // A plain box has no picture of its own until it wears one.
    Asset::Ins->ChangeHolidaySprAndSize(node->GetOrAdd<Image>(), name);
}

void Undress(const Ref<Node>& offer, std::initializer_list<std::string_view> names) {
    if (!IsOn()) {
        return;
    }
    // Names without a picture under this offer are passed over, and the nodes themselves stay
    // active.
    for (const std::string_view name : names) {
        if (const Ref<Image> picture = offer->Find<Image>(name)) {
            picture->SetEnabled(false);
        }
    }
}

} // namespace HolidayDress
