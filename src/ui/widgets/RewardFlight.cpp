#include "ui/widgets/RewardFlight.h"

#include "engine/core/maths/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"
#include "ui/menu/root/MenuMgr.h"

#include <algorithm>

namespace {

constexpr float ScatterSeconds = 0.2f;
constexpr float StaggerSeconds = 0.1f;
constexpr float HomeSeconds = 0.5f;
constexpr float HomeDelay = 0.1f;
constexpr float ScatterReach = 0.5f;

Vec3 PlaceOf(const Ref<Node>& node) {
    return node->Get<Rect>()->WorldPosition();
}

} // namespace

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

void RewardFlight::FlyInto(const Ref<Node>& icon, const Ref<Node>& from, const Ref<Node>& layer, std::int64_t amount,
                           Callback<> onArrival) {
    const Vec3 start = PlaceOf(from);
    for (std::int64_t index = 0; index < amount / PerIcon; ++index) {
        const Ref<Node> flying = icon->Instantiate(layer);
        flying->Get<Rect>()->SetWorldPosition(start);
        const Vec3 scatter(Random::Range(-ScatterReach, ScatterReach), Random::Range(-ScatterReach, ScatterReach), 0);
        const auto flyHome = [flying, icon, onArrival] {
            Tween::Move(flying, PlaceOf(icon), HomeSeconds).SetDelay(HomeDelay).OnComplete(flying, [flying, onArrival] {
                onArrival();
                flying->Destroy();
            });
        };
        Tween::Move(flying, start + scatter, ScatterSeconds)
            .SetDelay(static_cast<float>(index) * StaggerSeconds)
            .OnComplete(flying, flyHome);
    }
}
