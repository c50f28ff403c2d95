#pragma once

#include "engine/scene/TypeInfo.h"

/// Reflected actions named in content, as in click="OnTab(2); Shop.Refresh". Each is bound to the nearest component,
/// on the holder's node or above it, that has it; "Type." narrows the search, and "Name:" starts it at that node.
class ActionCall {
public:
    /// Throws FormatError if an action cannot be found.
    static ActionCall Resolve(std::string_view text, Node& from);

    /// Runs each action whose target lives. One that was written without arguments gets these, such as a toggle's
    /// new state. A throw ends only that action.
    void operator()(std::initializer_list<Value> eventArguments = {}) const;

    explicit operator bool() const { return !calls.empty(); }

    ActionCall Remapped(const CloneMap& copies) const;

private:
    struct Call {
        Ref<Component> target;
        const ActionInfo* action = nullptr;
        std::vector<Value> arguments;
    };

    static Call ResolveOne(std::string_view text, Node& from);

    std::vector<Call> calls;
};
