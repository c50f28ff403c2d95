/*
 * Answers hit tests by meeting a screen point's sight line with the plane y = 0, and hands out
 * anchor ids, keeping a set of those in use.
 */
#include "platform/local/LocalArSession.h"

#include "engine/render/Camera.h"

#include <fmt/format.h>

std::vector<LocalArSession::Hit> LocalArSession::HitTest(Vec2 screenPoint, int resultTypes) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || (resultTypes & ExistingPlaneUsingExtent) == 0) {
        return {};
    }
    const Ray sight = camera->SightThrough(screenPoint);
    // Only a sight line that goes down meets the floor in front of the eye.
    if (sight.Direction.y >= 0 || sight.Origin.y <= 0) {
        return {};
    }
    // An eye at height 1.5 and a direction with y = -0.5 give -1.5 / -0.5 = 3 along the ray, where
    // y is 0.
    const Vec3 point = sight.At(-sight.Origin.y / sight.Direction.y);
    if (std::abs(point.x) > FloorHalfExtent || std::abs(point.z) > FloorHalfExtent) {
        return {};
    }
    return {Hit{.Position = {point.x, 0, point.z}}};
}

// The position is not kept. Ids count up from "anchor1", and a removed one is not given out again.
std::string LocalArSession::AddAnchor(const Vec3&) {
    std::string id = fmt::format("anchor{}", ++lastAnchor);
    anchors.insert(id);
    AnchorAdded.Raise(id);
    return id;
}

void LocalArSession::RemoveAnchor(const std::string& id) {
    // Only an id still in the set is announced, so removing it twice raises the signal once.
    if (anchors.erase(id) > 0) {
        AnchorRemoved.Raise(id);
    }
}
