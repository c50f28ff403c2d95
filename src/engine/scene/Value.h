#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <variant>

/// A field's value or an action's argument where its type is known only at run time: in scripts, clips and bindings.
/// Vectors and colours travel as their text form, and enumerations as numbers or names.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, Ref<Object>>;

/// The value as content would write it.
std::string ToText(const Value& value);
