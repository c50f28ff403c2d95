#include "engine/physics/SlidingHull.h"

#include "engine/physics/ContactWorld.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Register.h"

#include <algorithm>

REGISTER(SlidingHull);

namespace {

/// A hull is left this far inside what stopped it, so that the two count as touching.
constexpr float RestingDepth = 0.05f;

/// Enough for a corner between two walls.
constexpr int PushesPerStride = 4;

/// A push that points nearly straight up or down tells no way out on the level.
constexpr float LeastLevelShare = 0.2f;

/// After tweens and agents, which move hulls too.
constexpr int SettleOrder = 100;

const FrameSystem settleHulls(FramePhase::Animation, &SlidingHull::SettleAll, SettleOrder);

std::vector<SlidingHull*>& Hulls() {
    static auto* const hulls = new std::vector<SlidingHull*>;
    return *hulls;
}

} // namespace

void SlidingHull::OnEnable() {
    settled.reset();
    Hulls().push_back(this);
}

void SlidingHull::OnDisable() {
    std::erase(Hulls(), this);
}

void SlidingHull::SettleAll() {
    // Each hull meets the others where they last settled or have settled by now. Met at the end of their unchecked
    // moves, they would push it.
    std::vector<std::pair<SlidingHull*, Vec3>> moves;
    for (SlidingHull* hull : Hulls()) {
        Node& node = *hull->GetNode();
        if (hull->settled && node.PoseVersion() == hull->settledPose) {
            continue;
        }
        const Vec3 goal = node.Position();
        moves.emplace_back(hull, goal);
        if (hull->settled && Distance(*hull->settled, goal) <= hull->LongestMove) {
            node.SetPosition(*hull->settled);
        }
    }
    for (const auto& [hull, goal] : moves) {
        hull->SlideTo(goal);
    }
}

void SlidingHull::SlideTo(Vec3 goal) {
    Node& node = *GetNode();
    const Ref<Collider> shape = Get<Collider>();
    if (shape && shape->IsRunning() && IsFinite(goal)) {
        const Vec3 move = goal - node.Position();
        const Vec3 size = shape->WorldSize();
        // In strides of a quarter of its width, it cannot get past the middle of anything.
        const int strides = std::max(1, CeilToInt(SafeDivide(4 * glm::length(move), std::min(size.x, size.z))));
        Vec3 offset(0);
        Vec3 pushed(0);
        for (int stride = 0; stride < strides; ++stride) {
            offset += move / static_cast<float>(strides);
            const Vec3 push = PushOut(*shape, offset);
            offset += push;
            pushed += push;
        }
        goal += pushed;
    }
    node.SetPosition(goal);
    settled = goal;
    settledPose = node.PoseVersion();
}

Vec3 SlidingHull::PushOut(Collider& shape, Vec3 offset) const {
    Vec3 push(0);
    for (int attempt = 0; attempt < PushesPerStride; ++attempt) {
        auto overlaps = ContactWorld::Get().OverlapsOf(shape, offset + push, BlockedBy);
        std::erase_if(overlaps, [&](const auto& overlap) { return overlap.Owner->GetNode()->IsWithin(GetNode()); });
        const auto deepest = std::ranges::max_element(overlaps, {}, &ShapeWorld::Overlap::Depth);
        if (deepest == overlaps.end() || deepest->Depth <= 2 * RestingDepth) {
            break;
        }
        const float levelShare = glm::length(Flat(deepest->Normal));
        const Vec3 way = levelShare >= LeastLevelShare ? Normalized(Flat(deepest->Normal)) : GetNode()->Right();
        push += way * (deepest->Depth - RestingDepth);
    }
    return push;
}
