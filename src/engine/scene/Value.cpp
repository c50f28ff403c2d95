/*
 * Writes a value as text: nothing and a null object become an empty string, an object its label,
 * the rest fmt's default form.
 */
#include "engine/scene/Value.h"

#include <fmt/format.h>

namespace {

struct TextOf {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const Ref<Object>& object) const { return object ? object->Label() : ""; }
    std::string operator()(const auto& plain) const { return fmt::format("{}", plain); }
};

} // namespace

std::string ToText(const Value& value) {
    return std::visit(TextOf(), value);
}
