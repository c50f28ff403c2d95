/*
 * Turns an XML tree into a tree of plans, with widgets, templates, styles, parameters and
 * conditions already worked out. ExpandNode handles one element; for a widget or an Include it
 * goes through ExpandUse, which expands the other file's root in a scope of its own and then adds
 * what was written at the use. AddContents sorts child elements into field values, components and
 * child nodes, and calls ExpandNode again for the last. The scope passed along decides what a
 * parameter, a slot or a widget's own tag means.
 */
#include "engine/scene/NodePlan.h"

#include "engine/core/files/Content.h"
#include "engine/core/files/Theme.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/TypeInfo.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace {

constexpr std::string_view AttachPrefix = "With.";
constexpr std::string_view FieldPrefix = "Field.";
constexpr int DeepestInclusion = 32;

/// One file, or one use of a widget.
struct Scope {
    // Tells which file or use an attribute, a component or a slot was written in. The outermost
    // file has 0, and uses count up from 1.
    int id = 0;
    int depth = 0;
    /// Inside a widget's own file its tag means the component of that name.
    std::string ownTag;
    std::map<std::string, std::string> parameters;
};

// A file is loaded once and kept for the life of the program. Entries of a map do not move, so a
// caller may keep the reference while nested uses load further files.
const XmlElement& CachedFile(const std::string& contentName) {
    static std::map<std::string, XmlElement> files;
    auto found = files.find(contentName);
    if (found == files.end()) {
        found = files.emplace(contentName, XmlElement::Load(contentName)).first;
    }
    return found->second;
}

/// Null if the tag is no widget here.
const std::string* WidgetFile(const std::string& tag, const Scope& scope) {
    static const auto widgets = [] {
        std::map<std::string, std::string> byTag;
        for (const std::string& name : Content::List("widgets", ".xml")) {
            // The tag is the last part of the path: "menus/Button" is used as Button and read from
            // widgets/menus/Button.xml. Of two files with the same last part, the one listed later
            // wins.
            byTag[Split(name, '/').back()] = fmt::format("widgets/{}.xml", name);
        }
        return byTag;
    }();
    const auto found = widgets.find(tag);
    return found != widgets.end() && tag != scope.ownTag ? &found->second : nullptr;
}

// Replaces each $(name) by its value in the scope: with w=4 and h=3, "$(w)x$(h)" becomes "4x3". A
// value put in is not searched again, so a parameter cannot bring in another. An unknown name or a
// missing bracket fails.
std::string FillParameters(std::string_view text, const XmlElement& element, const Scope& scope) {
    std::string filled;
    for (auto open = text.find("$("); open != std::string_view::npos; open = text.find("$(")) {
        const auto close = text.find(')', open);
        const auto found = scope.parameters.find(std::string(text.substr(open + 2, close - open - 2)));
        if (close == std::string_view::npos || found == scope.parameters.end()) {
            element.Fail(fmt::format("unknown parameter in \"{}\"", text));
        }
        filled.append(text.substr(0, open)).append(found->second);
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

/// The element's attributes after those of its styles. One that is only an empty parameter is left out.
std::vector<PlannedAttribute> AttributesOf(const XmlElement& element, std::string_view tag, const Scope& scope) {
    std::vector<PlannedAttribute> attributes;
    const auto addStyle = [&](std::string_view name) {
        const auto* style = Theme::FindStyle(tag, name);
        for (const XmlAttribute& attribute : style != nullptr ? *style : std::vector<XmlAttribute>()) {
            attributes.push_back({attribute.Name, attribute.Value, element.Where, scope.id});
        }
        return style != nullptr;
    };
    // In a widget's own file the default style is skipped for its own tag, because the use of the
    // widget has already added it.
    if (tag != scope.ownTag) {
        addStyle("default");
    }
    const std::string* styles = element.Find("style");
    for (const std::string& name : Words(styles != nullptr ? FillParameters(*styles, element, scope) : "")) {
        if (!addStyle(name)) {
            element.Fail(fmt::format("the theme has no style \"{}\" for <{}>", name, tag));
        }
    }
    for (const auto& [name, written] : element.Attributes) {
        const std::string value = FillParameters(written, element, scope);
        const bool isForExpansion = name == "style" || name == "if" || name == "params" || name == "template";
        // With an empty icon, sprite="$(icon)" is dropped, so a style's or a widget's default
        // stands, while a literal sprite="" is kept as a deliberate empty value.
        if (!isForExpansion && (!value.empty() || written.empty())) {
            attributes.push_back({name, value, element.Where, scope.id});
        }
    }
    return attributes;
}

bool IsLeftOut(const XmlElement& element, const Scope& scope) {
    const std::string* condition = element.Find("if");
    // No condition counts as true. Because empty means false, if="$(icon)" keeps an element only
    // when an icon was given.
    const std::string value = condition != nullptr ? FillParameters(*condition, element, scope) : "true";
    return value.empty() || value == "false";
}

const TypeInfo& TypeNamed(std::string_view name, const XmlElement& element) {
    const TypeInfo* type = TypeInfo::Find(name);
    if (type == nullptr) {
        element.Fail(fmt::format("<{}> is no component or widget", name));
    }
    return *type;
}

// Decides between a child node and a component on the current one. A tag that is neither built in,
// a widget nor an attachment must name a known type, or this fails.
bool MakesNode(const XmlElement& element, const Scope& scope) {
    const std::string& tag = element.Tag;
    if (tag == "Node" || tag == "Include" || tag == "Slot" || WidgetFile(tag, scope) != nullptr) {
        return true;
    }
    return !tag.starts_with(AttachPrefix) && TypeNamed(tag, element).OwnsNode;
}

bool PutInSlot(NodePlan& tree, int scopeId, NodePlan& child) {
    const auto slot = std::ranges::find(tree.Children, scopeId, &NodePlan::SlotOfScope);
    if (slot != tree.Children.end()) {
        // Inserted before the slot, which stays in place, so several children keep their written
        // order: A, then B, gives A, B, slot.
        tree.Children.insert(slot, std::move(child));
        return true;
    }
    // The child is moved from only where a slot is found, so after false the caller still has it
    // whole.
    return std::ranges::any_of(tree.Children, [&](NodePlan& below) { return PutInSlot(below, scopeId, child); });
}

/// The parameters that a file's root declares, as "name name=default".
std::map<std::string, std::string> DeclaredParameters(const XmlElement& root) {
    std::map<std::string, std::string> parameters;
    const std::string* declared = root.Find("params");
    for (const std::string& word : Words(declared != nullptr ? *declared : "")) {
        // "title size=12" gives title an empty default and size "12". Only the first equals sign
        // splits.
        const auto equals = word.find('=');
        parameters[word.substr(0, equals)] = equals != std::string::npos ? word.substr(equals + 1) : "";
    }
    return parameters;
}

class Expander {
public:
    NodePlan ExpandNode(const XmlElement& element, const Scope& scope) {
        if (element.Tag == "Include") {
            const std::string* path = element.Find("template");
            const auto file = fmt::format("templates/{}.xml", path ? FillParameters(*path, element, scope) : "");
            return ExpandUse(element, file, scope);
        }
        if (const std::string* file = WidgetFile(element.Tag, scope)) {
            return ExpandUse(element, *file, scope);
        }
        NodePlan plan;
        if (element.Tag == "Slot") {
            // The slot carries the id of the file that wrote it. It therefore still takes that
            // file's content when it is passed on into another widget's slot.
            plan.SlotOfScope = scope.id;
            return plan;
        }
        plan.Attributes = AttributesOf(element, element.Tag, scope);
        if (element.Tag != "Node" && element.Tag != "Scene") {
            plan.Components.push_back({&TypeNamed(element.Tag, element), {}, {}, element.Where, scope.id});
        }
        AddContents(plan, element, scope, std::nullopt);
        return plan;
    }

private:
    NodePlan ExpandUse(const XmlElement& element, const std::string& file, const Scope& scope) {
        if (!Content::Exists(file)) {
            element.Fail(fmt::format("there is no {}", file));
        }
        // Depth grows by one with each nested use, so a file that includes itself stops here
        // instead of recursing without end.
        if (scope.depth == DeepestInclusion) {
            element.Fail(fmt::format("{} includes itself", file));
        }
        const XmlElement& root = CachedFile(file);
        Scope inner{++lastScopeId, scope.depth + 1, element.Tag, DeclaredParameters(root)};
        std::vector<PlannedAttribute> overrides;
        // Attributes at the use are read in the outer scope. Those that name a declared parameter
        // replace its default and the rest go to the root node. An attribute left out as an empty
        // parameter keeps the inner default.
        for (PlannedAttribute& attribute : AttributesOf(element, element.Tag, scope)) {
            if (inner.parameters.contains(attribute.Name)) {
                inner.parameters[attribute.Name] = attribute.Value;
            } else {
                overrides.push_back(std::move(attribute));
            }
        }
        NodePlan plan = ExpandNode(root, inner);
        // Placed after the root's own attributes, in the same order in which an element's
        // attributes follow its styles.
        plan.Attributes.insert(plan.Attributes.end(), overrides.begin(), overrides.end());
        // The children were written in the outer file, so they expand in its scope; only the
        // search for a slot uses the inner id.
        AddContents(plan, element, scope, inner.id);
        return plan;
    }

    void AddContents(NodePlan& plan, const XmlElement& element, const Scope& scope, std::optional<int> slotScope) {
        for (const XmlElement& child : element.Children) {
            if (IsLeftOut(child, scope)) {
                continue;
            }
            if (child.Tag.starts_with(FieldPrefix)) {
                // Only components planned so far can take the field, so its element must come
                // after the component that it belongs to.
                AddFieldElement(plan.Components, child);
            } else if (!MakesNode(child, scope)) {
                AddComponent(plan, child, scope);
            } else if (NodePlan below = ExpandNode(child, scope); !slotScope || !PutInSlot(plan, *slotScope, below)) {
                plan.Children.push_back(std::move(below));
            }
        }
    }

    /// <Type> always adds one; <With.Type> adds to the attributes of one that the node has already.
    static void AddComponent(NodePlan& plan, const XmlElement& element, const Scope& scope) {
        const bool merges = element.Tag.starts_with(AttachPrefix);
        const TypeInfo& type = TypeNamed(element.Tag.substr(merges ? AttachPrefix.size() : 0), element);
        // For a plain tag the test is never true, so a new component is planned. With the prefix,
        // the first one of that type or a derived type is taken, and one is added if there is
        // none.
        auto component = std::ranges::find_if(
            plan.Components, [&](const ComponentPlan& held) { return merges && held.Type->IsA(type); });
        if (component == plan.Components.end()) {
            // Inserting may move the whole list, so the iterator is taken anew.
            component = plan.Components.insert(component, {&type, {}, {}, element.Where, scope.id});
        }
        for (PlannedAttribute& attribute : AttributesOf(element, element.Tag, scope)) {
            component->Attributes.push_back(std::move(attribute));
        }
        for (const XmlElement& child : element.Children) {
            // The span holds this component alone, so its fields cannot land on a neighbour that
            // has a field of the same name.
            AddFieldElement(std::span(component, 1), child);
        }
    }

    static void AddFieldElement(std::span<ComponentPlan> candidates, const XmlElement& element) {
        if (!element.Tag.starts_with(FieldPrefix)) {
            element.Fail("a component that makes no node holds only <Field.Name> elements");
        }
        const std::string name = element.Tag.substr(FieldPrefix.size());
        // When several candidates have the field, the first one gets it.
        const auto holder = std::ranges::find_if(
            candidates, [&](const ComponentPlan& candidate) { return candidate.Type->FindField(name) != nullptr; });
        if (holder == candidates.end()) {
            element.Fail(fmt::format("there is no field \"{}\" here", name));
        }
        holder->Elements.push_back(element);
        // The copy loses its prefix, so Field.Items is stored as Items.
        holder->Elements.back().Tag = name;
    }

    int lastScopeId = 0;
};

} // namespace

NodePlan NodePlan::Expand(const XmlElement& root) {
    Scope scope;
    // The outermost file has no use to pass values in, so its parameters keep their declared
    // defaults.
    scope.parameters = DeclaredParameters(root);
    return Expander().ExpandNode(root, scope);
}
