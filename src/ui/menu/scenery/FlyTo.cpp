/*
 * Runs a thrown node's flight: Init launches the arc, and each frame either moves it towards the
 * target's latest position or, once it has sunk, calls back.
 */
#include "ui/menu/scenery/FlyTo.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"

REGISTER(FlyTo);

void FlyTo::Init(Vec3 spos, const Ref<Node>& onto, Vec3 aimOffset, float speed, float gscale, Callback<> landed) {
    target = onto;
    offset = aimOffset;
    callback = std::move(landed);
    tpos = target->Position() + offset;
    // Keeps the flight from being too short: with minDur 1, a throw over 40 units asked to go at
    // 100 goes at 40.
    const float fastest = std::max(Distance(spos, tpos), 1.0f) / minDur;
    arc.Launch(*GetNode(), spos, tpos, std::min(speed, fastest), g * gscale);
}

void FlyTo::OnFrame() {
    if (target) {
        tpos = target->Position() + offset;
    }
    if (arc.HasSunk(*GetNode())) {
        callback();
    } else {
        arc.Advance(*GetNode(), tpos, Time::Delta());
    }
}
