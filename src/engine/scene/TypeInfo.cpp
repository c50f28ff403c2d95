/*
 * Finds component types by name, and fields, actions and bases within a type. The registry holds
 * describing functions, which Find calls, so registering a type does not yet describe it.
 */
#include "engine/scene/TypeInfo.h"

#include "engine/core/strings/Strings.h"

#include <algorithm>

namespace {

auto& Registry() {
    // Built on first use, so that static initialisers in other files may register in any order.
    // The keys are views: their characters must outlive the registry.
    static std::unordered_map<std::string_view, const TypeInfo& (*)()> registry;
    return registry;
}

} // namespace

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found != Registry().end() ? &found->second() : nullptr;
}

bool TypeInfo::Register(std::string_view name, const TypeInfo& (*describe)()) {
    // A second type of the same name is not entered and gives false.
    return Registry().emplace(name, describe).second;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    const FieldInfo* loose = nullptr;
    for (const FieldInfo* field : Fields) {
        if (field->Name == name) {
            return field;
        }
        if (EqualsIgnoringCase(field->Name, name)) {
            // The search goes on, as an exact match may follow. Without one, the last loose match
            // wins.
            loose = field;
        }
    }
    return loose;
}

const ActionInfo* TypeInfo::FindAction(std::string_view name) const {
    // From the back, so that a class's own action hides that of its base.
    const auto found =
        std::find_if(Actions.rbegin(), Actions.rend(), [&](const ActionInfo& action) { return action.Name == name; });
    return found != Actions.rend() ? &*found : nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (Base != nullptr && Base->IsA(other));
}
