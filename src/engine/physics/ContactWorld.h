#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/ShapeWorld.h"

#include <vector>

/// The running colliders, and who touches whom. It is this folder's own; game code asks `Physics`.
class ContactWorld {
public:
    static ContactWorld& Get();

    void Enter(Collider& collider);
    void Leave(Collider& collider);
    void Reshape(Collider& collider);

    const std::vector<Collider*>& Colliders() const { return colliders; }

    /// The shapes, with those of these layers placed where their nodes are now.
    const ShapeWorld& Shapes(LayerMask layers);

    /// What a running collider would overlap if it stood `offset` away from where it is.
    std::vector<ShapeWorld::Overlap> OverlapsOf(Collider& collider, Vec3 offset, LayerMask layers);

    /// Finds the pairs that have begun to touch since the last step, and tells both sides.
    void Step();

private:
    /// One appearance of a collider.
    struct Side {
        bool IsPresent() const;

        Ref<Collider> Shape;
        std::uint64_t Appearance = 0;
    };

    struct Contact {
        using Key = std::pair<std::uint64_t, std::uint64_t>;

        Contact(Collider& a, Collider& b, float fraction);

        Key Pair() const { return {First.Appearance, Second.Appearance}; }

        Side First;
        Side Second;
        /// When in the step it began, from 0 to 1.
        float Fraction = 1;
    };

    std::vector<Contact> FindContacts();
    void AddSweptContacts(Collider& collider, std::vector<Contact>& contacts);
    static void Tell(const Side& receiver, Collider& other);

    ShapeWorld shapes;
    std::vector<Collider*> colliders;
    /// Sorted.
    std::vector<Contact::Key> touching;
    std::uint64_t appearances = 0;
};
