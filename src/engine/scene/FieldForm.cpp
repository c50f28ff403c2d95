/*
 * Resolves the references that templates make to nodes, and holds helpers for the field forms.
 * Whichever way a reference is looked up, an empty result ends in the same FormatError, so callers
 * get a node that exists.
 */
#include "engine/scene/FieldForm.h"

#include "engine/scene/Templates.h"

#include <fmt/format.h>

namespace {

Ref<Node> FindOutwards(std::string_view name, Node& from) {
    for (Node* scope = &from; scope != nullptr; scope = scope->RawParent()) {
        if (const Ref<Node> found = scope->FindDeep(name)) {
            return found;
        }
    }
    // The root's own name is tried last, once every scope has been searched.
    return from.Root()->Name() == name ? from.Root() : nullptr;
}

} // namespace

Node& FindReferenced(std::string_view text, Node& from) {
    Ref<Node> found;
    if (text == ".") {
        found = &from;
    } else if (text.starts_with('@')) {
        found = Templates::Load(text.substr(1));
    } else {
        const auto slash = text.find('/');
        // In "Shop/List/Row" only "Shop" is searched for outwards; "List/Row" is then looked up
        // from it. Without a slash, substr takes the whole text.
        found = FindOutwards(text.substr(0, slash), from);
        if (found && slash != std::string_view::npos) {
            found = found->Find(text.substr(slash + 1));
        }
    }
    if (!found) {
        throw FormatError(fmt::format("\"{}\" cannot be found", text));
    }
    return *found;
}

void ThrowMisfit(const Value& value, const std::type_info& wanted) {
    throw FormatError(fmt::format("\"{}\" cannot serve as {}", ToText(value), ReadableName(wanted.name())));
}

std::string ComponentsToText(std::span<const float> numbers) {
    return fmt::format("{}", fmt::join(numbers, " "));
}
