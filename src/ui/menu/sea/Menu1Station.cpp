/*
 * Holds the anchor at a fixed world position while it is held, and otherwise eases its local
 * position towards a goal. IOff moves that goal at random intervals, and both the easing and new
 * goals wait until the fleet is moving.
 */
#include "ui/menu/sea/Menu1Station.h"

#include "engine/core/maths/Random.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "ui/menu/sea/Menu1Mgr.h"

REGISTER(Menu1Station);

namespace {

constexpr float PullSpeed = 3;
constexpr float FarthestDrift = 20;

} // namespace

void Menu1Station::SetHeld(bool held) {
    heldAt = held ? std::optional(GetNode()->Position()) : std::nullopt;
}

void Menu1Station::OnStart() {
    pspos = GetNode()->LocalPosition();
    offset = pspos;
    Start(IOff());
}

void Menu1Station::OnFrame() {
    if (heldAt) {
        GetNode()->SetPosition(*heldAt);
    } else if (Menu1Mgr::Ins->Moving) {
        GetNode()->SetLocalPosition(MoveTowards(GetNode()->LocalPosition(), offset, PullSpeed * Time::Delta()));
    }
}

Task<> Menu1Station::IOff() {
    while (true) {
        co_await Seconds(Random::Range(5.0f, 15.0f));
        co_await Until([] { return Menu1Mgr::Ins->Moving; });
        // Measured from the starting place and not from the last goal, so drifts cannot add up.
        offset.z = pspos.z + Random::Range(0.0f, FarthestDrift);
    }
}
