/*
 * Marks a shared state as dead when an object ends; the last token to let go frees that state,
 * perhaps long after the object.
 */
#include "engine/core/Object.h"

#include "engine/core/Errors.h"

void LifeToken::Release() {
    if (--state->holders == 0) {
        delete state;
    }
}

Object::Object() {
    life.state = new LifeToken::State;
}

Object::~Object() {
    EndLife();
}

Object* Object::Forever() {
    static Object* const forever = new Object;
    return forever;
}

std::string Object::Label() const {
    return ReadableName(typeid(*this).name());
}
