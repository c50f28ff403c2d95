#pragma once

#include "engine/core/Signal.h"
#include "engine/core/maths/Math.h"

#include <set>
#include <string>
#include <vector>

/// Stands in for a phone's AR framework on the desktop: the room is one level floor of finite extent round the
/// origin, known from the start; a hit test follows the sight line through a point of the screen to that floor; and
/// user anchors have ids, whose adding and removing are told.
class LocalArSession {
public:
    /// The result type of a hit on a plane that has been found, within its extent.
    static constexpr int ExistingPlaneUsingExtent = 16;

    struct Hit {
        Vec3 Position{0};
        Quat Rotation{};
    };

    /// At most one hit, on the floor, when the types ask for planes within their extent.
    static std::vector<Hit> HitTest(Vec2 screenPoint, int resultTypes);

    static std::string AddAnchor(const Vec3& position);
    static void RemoveAnchor(const std::string& id);

    static inline Signal<const std::string&> AnchorAdded;
    static inline Signal<const std::string&> AnchorRemoved;

    /// Half the side of the square floor, in metres.
    static constexpr float FloorHalfExtent = 2.5f;

private:
    static inline int lastAnchor = 0;
    static inline std::set<std::string> anchors;
};
