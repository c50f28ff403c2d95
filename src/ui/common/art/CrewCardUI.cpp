/*
 * Dresses one card widget in art that it takes from the live `CrewCardResourceMgr`, choosing each
 * piece by type and level.
 */
#include "ui/common/art/CrewCardUI.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/art/CrewCardResourceMgr.h"

#include <algorithm>

REGISTER(CrewCardUI);

namespace {

constexpr int GlowingLevel = 5;
constexpr int TopLevel = 6;
constexpr int TopStyle = 3;

// The list must not be empty, or the upper bound would fall below the lower.
template <class List>
const auto& Clamped(const List& list, int index) {
    return list.at(std::clamp(index, 0, static_cast<int>(list.size()) - 1));
}

} // namespace

void CrewCardUI::Init(const std::string& iconName, int lv, int type, bool need) {
    const Ref<CrewCardResourceMgr> art = CrewCardResourceMgr::Ins;
    Icon->SetSprite(art->GetSpr(iconName));
    Glow->SetActive(need && lv >= GlowingLevel);
    // Types count from 1, so type 2 at level 4 takes entry 1. At level 6 it takes entry 3, or the
    // last one of a shorter list.
    const int style = lv >= TopLevel ? TopStyle : type - 1;
    Bg->SetSprite(Clamped(art->BgSprs, style));
    Bord->SetSprite(Clamped(art->BordSprs, style));
    LvBg->SetSprite(Clamped(art->LvBgSprs, type - 1));
    Lv->SetText(std::to_string(lv));
}
