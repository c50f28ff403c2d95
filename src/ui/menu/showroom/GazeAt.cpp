/*
 * Each frame turns the camera to its target, after first shifting the target by the camera's
 * scaled motion if that is switched on.
 */
#include "ui/menu/showroom/GazeAt.h"

#include "engine/scene/Register.h"

REGISTER(GazeAt);

void GazeAt::SetTagetPos() {
    Target->Move((GetNode()->Position() - lastPos) * K);
    lastPos = GetNode()->Position();
}

void GazeAt::OnAfterFrame() {
    if (Target && Off) {
        SetTagetPos();
    }
    if (Target) {
        GetNode()->LookAt(Target->Position());
    }
    lastPos = GetNode()->Position();
}
