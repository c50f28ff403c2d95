#include "ui/widgets/RewardFlight.h"

#include "ui/menu/root/MenuMgr.h"

#include <algorithm>

int RewardFlight::IconCount(std::int64_t count) {
    if (count <= 0) {
        return 0;
    }
    return static_cast<int>(std::clamp<std::int64_t>((count + PerIcon - 1) / PerIcon, 1, MostIcons));
}

void RewardFlight::Fly(const Ref<Node>& from, const Reward& reward) {
    MenuMgr* menu = MenuMgr::Ins.Get();
    if (!menu || !from || reward.Kind != RewardKind::Currency) {
        return;
    }
    const int icons = IconCount(reward.Count);
    switch (reward.Currency) {
    case Currency::Gold:
        menu->AnimationAdd(from, icons, MenuMgr::GoldKind);
        break;
    case Currency::Gems:
        menu->AnimationAdd(from, icons, MenuMgr::GemKind);
        break;
    case Currency::RmbToken:
        menu->AnimationAdd(from, icons, MenuMgr::TokenKind);
        break;
    default:
        break;
    }
}
