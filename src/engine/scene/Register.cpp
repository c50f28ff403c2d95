/*
 * Holds the shared code of TypedField for the types that Register.h declares extern, and the check
 * that an action got enough arguments.
 */
#include "engine/scene/Register.h"

#include <fmt/format.h>

void RequireArguments(std::span<const Value> arguments, std::size_t count) {
    // Surplus arguments pass: with 3 given to an action of 1, the first is used.
    if (arguments.size() < count) {
        throw FormatError(fmt::format("{} arguments are needed, and {} were given", count, arguments.size()));
    }
}

template class TypedField<bool>;
template class TypedField<int>;
template class TypedField<float>;
template class TypedField<std::string>;
template class TypedField<Vec2>;
template class TypedField<Vec3>;
template class TypedField<Color>;
template class TypedField<ActionCall>;
template class TypedField<Ref<Node>>;
template class TypedField<std::vector<Ref<Node>>>;
