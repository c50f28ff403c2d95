/*
 * Sends reward icons flying across the screen. Currency rewards go to the menu's own animations,
 * while FlyAmount copies an icon, scatters the copies around the source and then moves each to the
 * target. Each copy destroys itself at the end of its flight, so the caller has nothing to clean
 * up.
 */
#include "ui/widgets/RewardFlight.h"

#include "engine/core/maths/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"
#include "ui/common/MenuServices.h"

#include <algorithm>

namespace {

// Nodes with a Rect are placed through its world position, others through the node's; PlaceAt
// makes the same choice, so start and target agree.
Vec3 PlaceOf(const Ref<Node>& node) {
    const Ref<Rect> rect = node->Get<Rect>();
    return rect ? rect->WorldPosition() : node->Position();
}

void PlaceAt(const Ref<Node>& node, const Vec3& place) {
    if (const Ref<Rect> rect = node->Get<Rect>()) {
        rect->SetWorldPosition(place);
    } else {
        node->SetPosition(place);
    }
}

} // namespace

int RewardFlight::IconCount(std::int64_t amount) {
    // Rounds down, so an amount below PerIcon flies nothing. The cap is applied in 64 bits, before
    // the cast could overflow.
    return amount < PerIcon ? 0 : static_cast<int>(std::min<std::int64_t>(amount / PerIcon, INT32_MAX));
}

void RewardFlight::Fly(const Ref<Node>& from, const Reward& reward) {
    MenuServices* menu = MenuServices::Current();
    if (!menu || !from || reward.Kind != RewardKind::Currency) {
        return;
    }
    switch (reward.Currency) {
    case Currency::Gold:
        menu->AnimationGetGold(from, false);
        break;
    case Currency::Gems:
        menu->AnimationGetDiamond(from, 0, false);
        break;
    case Currency::RmbToken:
        menu->AnimationGetToken(from, false);
        break;
    default:
        break;
    }
}

int RewardFlight::FlyAmount(const Ref<Node>& icon, const Ref<Node>& from, const Ref<Node>& to, std::int64_t amount,
                            Callback<> onArrive, const Ref<Node>& layer) {
    const int count = IconCount(amount);
    if (!icon || !from || !to) {
        return 0;
    }
    // Without a given layer the copies go under the menu's flight layer, or beside the icon where
    // there is no menu.
    Ref<Node> home = layer;
    if (!home) {
        MenuServices* menu = MenuServices::Current();
        home = menu ? menu->FlightLayer() : icon->Parent();
    }
    const Vec3 start = PlaceOf(from);
    for (int index = 0; index < count; ++index) {
        const Ref<Node> flyer = icon->Instantiate(home);
        // The pattern may be hidden, and its copy must show all the same.
        flyer->SetActive(true);
        PlaceAt(flyer, start);
        const Vec3 scatter =
            start + Vec3(Random::Range(-ScatterReach, ScatterReach), Random::Range(-ScatterReach, ScatterReach), 0);
        // Runs after this function has returned, so it holds its own copies of the nodes and the
        // callback.
        const auto flyHome = [flyer, to, onArrive] {
            if (!to) {
                // What they flew to has gone, as when its screen closed meanwhile.
                flyer->Destroy();
                return;
            }
            // The target's place is read only now, so a target that moved during the scatter is
            // still hit.
            Tween::Move(flyer, PlaceOf(to), HomeSeconds).SetDelay(StaggerSeconds).OnComplete(flyer, [flyer, onArrive] {
                // Called once for each icon that arrives, not once for the whole flight; an icon
                // whose target has gone does not call it.
                onArrive();
                flyer->Destroy();
            });
        };
        // Each icon leaves one StaggerSeconds after the one before: the first at once, the third
        // after two.
        Tween::Move(flyer, scatter, ScatterSeconds)
            .SetDelay(static_cast<float>(index) * StaggerSeconds)
            .OnComplete(flyer, flyHome);
    }
    return count;
}

void FlyRewardIcons(const Ref<Node>& icon, const Ref<Node>& from, const Ref<Node>& layer, std::int64_t amount,
                    Callback<> onArrival) {
    // The icon is both the pattern for the copies and the place they fly to.
    RewardFlight::FlyAmount(icon, from, icon, amount, std::move(onArrival), layer);
}
