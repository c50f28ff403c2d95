/*
 * Stores a node's pose as local position, rotation and scale, and works out world values through
 * the chain of parents. World setters convert into the parent's space and end in the local
 * setters, which mark the node and all below it when a value changes. The matrix is rebuilt when
 * it is next asked for.
 */
#include "engine/scene/Node.h"

void Node::SetLocalPosition(const Vec3& value) {
    if (localPosition != value) {
        localPosition = value;
        NoteMoved();
    }
}

void Node::SetLocalRotation(const Quat& value) {
    if (localRotation != value) {
        // The stored value must be a unit quaternion, because SetRotation and ToLocal use the
        // conjugate as its inverse.
        localRotation = glm::normalize(value);
        NoteMoved();
    }
}

void Node::SetLocalScale(const Vec3& value) {
    if (localScale != value) {
        localScale = value;
        NoteMoved();
    }
}

void Node::SetPosition(const Vec3& value) {
    SetLocalPosition(parent != nullptr ? parent->ToLocal(value) : value);
}

Quat Node::Rotation() const {
    return parent != nullptr ? parent->Rotation() * localRotation : localRotation;
}

void Node::SetRotation(const Quat& value) {
    SetLocalRotation(parent != nullptr ? glm::conjugate(parent->Rotation()) * value : value);
}

Vec3 Node::WorldScale() const {
    // Multiplies axis by axis and leaves rotation out: 2 above and 3 here give 6.
    return parent != nullptr ? parent->WorldScale() * localScale : localScale;
}

void Node::Turn(const Vec3& worldAxis, float degrees) {
    // Multiplying from the left turns about a world axis; TurnLocally multiplies from the right,
    // about the node's own axes.
    SetRotation(FromAxisAngle(worldAxis, degrees) * Rotation());
}

void Node::TurnLocally(const Vec3& eulerDegrees) {
    SetLocalRotation(localRotation * FromEuler(eulerDegrees));
}

void Node::LookAt(const Vec3& point, const Vec3& up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) {
        SetRotation(LookRotation(direction, up));
    }
}

// Undoes each pose in turn instead of inverting the matrix, so that a scale of 0 gives 0 and not NaN.
Vec3 Node::ToLocal(const Vec3& worldPoint) const {
    const Vec3 inParent = parent != nullptr ? parent->ToLocal(worldPoint) : worldPoint;
    const Vec3 scaled = glm::conjugate(localRotation) * (inParent - localPosition);
    return {SafeDivide(scaled.x, localScale.x), SafeDivide(scaled.y, localScale.y), SafeDivide(scaled.z, localScale.z)};
}

const Mat4& Node::WorldMatrix() const {
    if (moved) {
        const Mat4 local = Compose(localPosition, localRotation, localScale);
        // The parent's matrix is refreshed first, so an unmarked node has no marked ancestor.
        worldMatrix = parent != nullptr ? parent->WorldMatrix() * local : local;
        moved = false;
        ++poseVersion;
    }
    return worldMatrix;
}

std::uint32_t Node::PoseVersion() const {
    // The version rises only on a rebuild, so one is forced here. Several moves between two calls
    // count as one.
    WorldMatrix();
    return poseVersion;
}

// Everything below a moved node is marked too, so the walk can stop at one that is marked already.
void Node::NoteMoved() {
    if (!std::exchange(moved, true)) {
        for (Node* child : children) {
            child->NoteMoved();
        }
    }
}
