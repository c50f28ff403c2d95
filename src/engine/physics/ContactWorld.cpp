/*
 * Keeps the list of entered colliders and tells both sides when a pair begins to touch. In the
 * Contacts phase, Step has the bodies follow their nodes, gathers overlapping and swept contacts,
 * and compares their keys with those of the step before. Keys are made of appearance numbers,
 * renewed by each Enter, so a collider that left and came back counts as a new one. Questions from
 * outside go through Shapes or OverlapsOf, which bring the bodies concerned up to date first.
 */
#include "engine/physics/ContactWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/ContactMatrix.h"
#include "engine/scene/Frame.h"

#include <algorithm>

namespace {

const FrameSystem stepContacts(FramePhase::Contacts, [] { ContactWorld::Get().Step(); });

} // namespace

ContactWorld& ContactWorld::Get() {
    // Never destroyed, since nodes may outlive any static.
    static auto* const world = new ContactWorld;
    return *world;
}

void ContactWorld::Enter(Collider& collider) {
    collider.appearance = ++appearances;
    // Without a last center the first step sweeps nothing, so a collider enabled in a new place is
    // not taken to have flown there.
    collider.centerAtLastStep.reset();
    colliders.push_back(&collider);
}

void ContactWorld::Leave(Collider& collider) {
    collider.DropBody(shapes);
    std::erase(colliders, &collider);
}

void ContactWorld::Reshape(Collider& collider) {
    // No new appearance is given here, so a pair that touches both before and after the change is
    // not told again.
    collider.DropBody(shapes);
}

const ShapeWorld& ContactWorld::Shapes(LayerMask layers) {
    for (Collider* collider : colliders) {
        if (collider->IsOn(layers)) {
            collider->Follow(shapes);
        }
    }
    return shapes;
}

std::vector<ShapeWorld::Overlap> ContactWorld::OverlapsOf(Collider& collider, Vec3 offset, LayerMask layers) {
    Shapes(layers);
    // The collider's own layer may lie outside `layers`, so the call above need not have placed
    // it.
    collider.Follow(shapes);
    if (collider.body == nullptr) {
        return {};
    }
    return shapes.OverlapBody(collider.body, offset, layers);
}

void ContactWorld::Step() {
    const std::vector<Contact> contacts = FindContacts();
    const std::vector<Contact::Key> before = std::exchange(touching, {});
    for (const Contact& contact : contacts) {
        // Inserting at the lower bound keeps `touching` sorted, as the binary search of the next
        // step needs. It also finds duplicates: a pair met both by sweep and by overlap is handled
        // once, at its earliest fraction.
        const auto place = std::ranges::lower_bound(touching, contact.Pair());
        if (place != touching.end() && *place == contact.Pair()) {
            continue;
        }
        touching.insert(place, contact.Pair());
        // An earlier contact of this step may have used up either side. Within a pair, both hear whatever the
        // first one does about it.
        if (!std::ranges::binary_search(before, contact.Pair()) && contact.First.IsPresent() &&
            contact.Second.IsPresent()) {
            Tell(contact.First, *contact.Second.Shape);
            Tell(contact.Second, *contact.First.Shape);
        }
    }
}

std::vector<ContactWorld::Contact> ContactWorld::FindContacts() {
    Shapes(LayerMask::All());
    std::vector<Contact> contacts;
    for (const auto& [a, b] : shapes.TouchingPairs()) {
        // An overlap counts as met at the end of the step, so a sweep that met the same pair
        // sooner sorts ahead of it.
        contacts.emplace_back(*a, *b, 1);
    }
    for (Collider* collider : colliders) {
        if (collider->Swept && collider->body != nullptr) {
            AddSweptContacts(*collider, contacts);
        }
    }
    // The order must not depend on the library's hashing, or the same battle would play out differently.
    std::ranges::sort(contacts, {}, [](const Contact& contact) { return std::pair(contact.Fraction, contact.Pair()); });
    return contacts;
}

void ContactWorld::AddSweptContacts(Collider& collider, std::vector<Contact>& contacts) {
    const Vec3 to = collider.WorldCenter();
    // The center is stored even if nothing gets swept, so the next path starts where this step
    // ended.
    const std::optional<Vec3> from = std::exchange(collider.centerAtLastStep, to);
    if (!from || *from == to) {
        return;
    }
    const Vec3 size = collider.WorldSize();
    // Half the smallest side: a size of (2, 2, 10) sweeps a ball of radius 1.
    const float radius = std::min({size.x, size.y, size.z}) / 2;
    for (const auto& hit : shapes.SweepSphere(*from, to, radius, ContactMatrix::Touching(collider.ContactLayer))) {
        if (hit.Owner != &collider) {
            contacts.emplace_back(collider, *hit.Owner, hit.Fraction);
        }
    }
}

void ContactWorld::Tell(const Side& receiver, Collider& other) {
    if (!receiver.IsPresent()) {
        return;
    }
    // A listener may add components, and components are deleted only when the frame ends.
    std::vector<Component*> components;
    for (const auto& component : receiver.Shape->GetNode()->RawComponents()) {
        components.push_back(component.get());
    }
    for (Component* component : components) {
        auto* listener = dynamic_cast<ContactListener*>(component);
        // Checked just before each call, since an earlier listener may have stopped this one.
        if (listener != nullptr && component->IsRunning()) {
            Contain(component, "OnContact", [&] { listener->OnContact(other); });
        }
    }
}

bool ContactWorld::Side::IsPresent() const {
    return Shape && Shape->IsRunning() && Shape->appearance == Appearance && !Shape->GetNode()->IsDoomed();
}

ContactWorld::Contact::Contact(Collider& a, Collider& b, float fraction)
    : First{&a, a.appearance}, Second{&b, b.appearance}, Fraction(fraction) {
    // The older appearance goes first, so that 5 with 3 and 3 with 5 give the same key.
    if (First.Appearance > Second.Appearance) {
        std::swap(First, Second);
    }
}
