/*
 * Builds the tweens that move, scale and turn a node. The public factories choose a pair of
 * accessors or an axis and pass them to the helpers above them. Those give Tween::To a getter and
 * a setter, or Tween::Custom a function that reads the starting pose and returns the mover that
 * works from it. The lambdas capture the Ref by value, so they hold their own reference to the
 * node.
 */
#include "engine/tween/Tween.h"

namespace {

template <auto Get, auto Set>
Tween TweenVector(const Ref<Node>& node, const Vec3& to, float seconds) {
    return Tween::To(
        node, [node] { return ((*node).*Get)(); }, [node](const Vec3& value) { ((*node).*Set)(value); }, to, seconds);
}

Tween TweenLocalAxis(const Ref<Node>& node, int axis, float to, float seconds) {
    // Reads the whole position anew on each step and replaces one component, so that tweens on
    // other axes can run on the same node at once.
    const auto set = [node, axis](float value) {
        Vec3 position = node->LocalPosition();
        position[axis] = value;
        node->SetLocalPosition(position);
    };
    return Tween::To(node, [node, axis] { return node->LocalPosition()[axis]; }, set, to, seconds);
}

template <auto Get, auto Set>
Tween TweenAngles(const Ref<Node>& node, const Vec3& to, float seconds) {
    return Tween::Custom(node, seconds, [node, to]() -> Tween::Mover {
        const Vec3 from = ((*node).*Get)();
        // The mover adds these differences to the start, so at t = 1 it sets from + turn and not
        // `to` itself.
        const Vec3 turn(AngleDelta(from.x, to.x), AngleDelta(from.y, to.y), AngleDelta(from.z, to.z));
        return [node, from, turn](float t) { ((*node).*Set)(from + turn * t); };
    });
}

// SetLocalScale also takes a single number. Spelling out the type picks the vector overload, which
// an `auto` template parameter could not do.
constexpr void (Node::*SetScale)(const Vec3&) = &Node::SetLocalScale;

} // namespace

Tween Tween::Move(const Ref<Node>& node, const Vec3& to, float seconds) {
    return TweenVector<&Node::Position, &Node::SetPosition>(node, to, seconds);
}

Tween Tween::MoveLocal(const Ref<Node>& node, const Vec3& to, float seconds) {
    return TweenVector<&Node::LocalPosition, &Node::SetLocalPosition>(node, to, seconds);
}

Tween Tween::MoveLocalX(const Ref<Node>& node, float to, float seconds) {
    return TweenLocalAxis(node, 0, to, seconds);
}

Tween Tween::MoveLocalY(const Ref<Node>& node, float to, float seconds) {
    return TweenLocalAxis(node, 1, to, seconds);
}

Tween Tween::MoveLocalZ(const Ref<Node>& node, float to, float seconds) {
    return TweenLocalAxis(node, 2, to, seconds);
}

Tween Tween::Scale(const Ref<Node>& node, const Vec3& to, float seconds) {
    return TweenVector<&Node::LocalScale, SetScale>(node, to, seconds);
}

Tween Tween::Scale(const Ref<Node>& node, float to, float seconds) {
    return Scale(node, Vec3(to), seconds);
}

Tween Tween::Rotate(const Ref<Node>& node, const Vec3& toDegrees, float seconds) {
    return TweenAngles<&Node::Euler, &Node::SetEuler>(node, toDegrees, seconds);
}

Tween Tween::RotateLocal(const Ref<Node>& node, const Vec3& toDegrees, float seconds) {
    return TweenAngles<&Node::LocalEuler, &Node::SetLocalEuler>(node, toDegrees, seconds);
}

Tween Tween::Spin(const Ref<Node>& node, const Vec3& byDegrees, float seconds) {
    // The angle grows with t before it becomes a rotation, so 360 degrees is a full turn and not a
    // standstill. A t above 1 turns further: at 1.5 it is 540.
    return Custom(node, seconds, [node, byDegrees]() -> Mover {
        return [node, byDegrees, from = node->LocalRotation()](float t) {
            node->SetLocalRotation(from * FromEuler(byDegrees * t));
        };
    });
}
