#include "ui/widgets/RankList.h"

#include "engine/core/files/Theme.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecycledList.h"
#include "ui/common/language/LanguageLabel.h"

#include <cstdlib>

REGISTER(RankList);

namespace {

constexpr std::int64_t LargestChangeShown = 999;
constexpr float JumpSeconds = 0.3F;

} // namespace

void RankList::Show(int count, int own) {
    ownIndex = own >= 0 && own < count ? own : -1;
    Rows->Show(count);
    if (ownIndex < 0) {
        return;
    }
    for (const auto& component : Own->RawComponents()) {
        if (auto* cell = dynamic_cast<ListCell*>(component.get())) {
            cell->ScrollCellIndex(ownIndex);
        }
    }
}

void RankList::JumpToOwn() {
    if (ownIndex >= 0) {
        Rows->ScrollToCell(ownIndex, JumpSeconds);
    }
}

std::string RankList::PlaceText(int place, int lastPlace) {
    if (place <= 0) {
        return "-";
    }
    if (place > lastPlace) {
        return std::to_string(lastPlace) + "+";
    }
    return std::to_string(place);
}

void RankList::ShowChange(Image& arrow, Text& amount, int change) {
    arrow.GetNode()->SetActive(change != 0);
    amount.GetNode()->SetActive(change != 0);
    if (change == 0) {
        return;
    }
    arrow.SetSprite(Sprite::Get(change > 0 ? "icons/arrow_up" : "icons/arrow_down"));
    arrow.SetColor(Theme::GetColor(change > 0 ? "good" : "bad"));
    amount.SetText(std::to_string(std::min(std::abs(std::int64_t{change}), LargestChangeShown)));
}
