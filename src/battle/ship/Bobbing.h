#pragma once

#include "engine/scene/Node.h"

/// The rise and pitch of a visible hull on the swell.
class Bobbing {
public:
    /// One fixed step. `liveliness` scales the rise: see `Liveliness`.
    void Step(Node& body, float liveliness);

    /// The next step starts from rest.
    void Reset() { *this = {}; }

    static float Liveliness(bool moving, bool dashing = false);

private:
    float radian = 0;
    float pitch = 0;
};
