#pragma once

class Collider;

/// Implemented by a component that wants to hear when another shape begins to touch a collider of its own node.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    virtual void OnContact(Collider& other) = 0;
};
