/*
 * Binds the actions named in a text to components, and runs them later. Resolve splits the text at
 * semicolons, and ResolveOne strips each piece down to the bare action name before it searches
 * from the starting node up through the parents. The bound calls hold refs, so a target may die
 * before they run, and Remapped points them at the twins in a cloned tree.
 */
#include "engine/scene/ActionCall.h"

#include "engine/scene/FieldForm.h"

#include <fmt/format.h>

namespace {

/// Cuts "prefix<separator>" off the front of the text, and gives the prefix; empty if there is none.
std::string_view TakePrefix(std::string_view& text, char separator) {
    const auto end = text.find(separator);
    if (end == std::string_view::npos) {
        return {};
    }
    const std::string_view prefix = text.substr(0, end);
    text.remove_prefix(end + 1);
    return prefix;
}

std::vector<Value> TakeArguments(std::string_view& text) {
    const auto open = text.find('(');
    if (open == std::string_view::npos) {
        return {};
    }
    if (!text.ends_with(')')) {
        ThrowUnreadable(text, "a call");
    }
    // In "OnTab(2)" the bracket is at 5 and the size is 8, so one character from 6 is read, "2",
    // and the text shrinks to "OnTab".
    const auto words = TextForm<std::vector<std::string>>::Read(text.substr(open + 1, text.size() - open - 2));
    text = text.substr(0, open);
    return {words.begin(), words.end()};
}

} // namespace

ActionCall ActionCall::Resolve(std::string_view text, Node& from) {
    ActionCall resolved;
    for (const std::string& call : Split(text, ';')) {
        if (!Trim(call).empty()) {
            resolved.calls.push_back(ResolveOne(Trim(call), from));
        }
    }
    return resolved;
}

ActionCall::Call ActionCall::ResolveOne(std::string_view text, Node& from) {
    // Arguments go first, or the dot in "Set(0.5)" would be taken for the end of a type name. Then
    // "Menu:Shop.Refresh" gives up "Menu" and "Shop", which leaves "Refresh".
    std::vector<Value> arguments = TakeArguments(text);
    const std::string_view nodeName = TakePrefix(text, ':');
    const std::string_view typeName = TakePrefix(text, '.');
    // Without a type name any component will do. If Find gives null, the loop is skipped and the
    // FormatError at the end is thrown.
    const TypeInfo* type = typeName.empty() ? &Component::StaticType() : TypeInfo::Find(typeName);
    Node* node = nodeName.empty() ? &from : &FindReferenced(nodeName, from);
    // The nearest node wins, and on one node the component that is listed first.
    for (; node != nullptr && type != nullptr; node = node->RawParent()) {
        for (const auto& component : node->RawComponents()) {
            const ActionInfo* action = component->Type().FindAction(text);
            if (action != nullptr && component->Type().IsA(*type)) {
                return {component.get(), action, std::move(arguments)};
            }
        }
    }
    throw FormatError(fmt::format("no component here or above has the action \"{}\"", text));
}

void ActionCall::operator()(std::initializer_list<Value> eventArguments) const {
    // An action may replace the very binding that called it.
    const std::vector<Call> snapshot = calls;
    for (const Call& call : snapshot) {
        // Tested just before each call, since an earlier action may have destroyed a later target.
        if (call.target) {
            const auto arguments = call.arguments.empty() ? std::span(eventArguments) : std::span(call.arguments);
            Contain(call.target.Get(), call.action->Name, [&] { call.action->Invoke(*call.target, arguments); });
        }
    }
}

ActionCall ActionCall::Remapped(const CloneMap& copies) const {
    ActionCall copy = *this;
    for (Call& call : copy.calls) {
        // A target outside the cloned tree is not among the copies, and stays as it is.
        call.target = FieldForm<Ref<Component>>::Copy(call.target, copies);
    }
    return copy;
}
