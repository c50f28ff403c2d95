/*
 * Builds live nodes from a NodePlan in three passes over the tree. MakeTree creates all nodes and
 * components, and remembers the scope in which each planned component was written. Fill then sets
 * the fields and binds references, for which it searches upward from the bound node.
 * CheckReferences has to wait until all nodes are filled, because a reference may be bound by a
 * node further down. Exceptions from setters, reads and binds are given the place in the content
 * where they arose.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/scene/TypeInfo.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace {

using NodeSetter = void (*)(Node&, std::string_view);

// On a node's own attributes these names go to the node alone: Fill passes over them, so they
// never reach a component's field.
const std::map<std::string_view, NodeSetter> NodeSetters{
    {"name", [](Node& node, std::string_view text) { node.SetName(text); }},
    {"tag", [](Node& node, std::string_view text) { node.SetTag(text); }},
    {"layer", [](Node& node, std::string_view text) { node.SetLayer(Layer(text)); }},
    {"active", [](Node& node, std::string_view text) { node.SetActive(TextForm<bool>::Read(text)); }},
    {"position", [](Node& node, std::string_view text) { node.SetLocalPosition(TextForm<Vec3>::Read(text)); }},
    {"rotation", [](Node& node, std::string_view text) { node.SetLocalEuler(TextForm<Vec3>::Read(text)); }},
    {"scale", [](Node& node, std::string_view text) { node.SetLocalScale(TextForm<Vec3>::Read(text)); }},
};

/// Gives a failure the file and line that it lacks.
template <class Work>
void At(std::string_view where, std::string_view subject, Work work) {
    try {
        work();
    } catch (const ContentError&) {
        // Passed on as it is, since it names its own place, which may be more exact than this one.
        throw;
    } catch (const std::exception& error) {
        throw ContentError(where, fmt::format("{}: {}", subject, error.what()));
    }
}

/// The component's field of that name, which may be written "Type.Field"; null if it has none.
const FieldInfo* FieldOf(const Component& component, std::string_view name) {
    // "Button.Label" gives the field Label if the component is a Button or derived from it. An
    // unknown type and one that does not fit both give null, so the caller goes on to its next
    // candidate.
    const auto dot = name.find('.');
    if (dot == std::string_view::npos) {
        return component.Type().FindField(name);
    }
    const TypeInfo* type = TypeInfo::Find(name.substr(0, dot));
    return type != nullptr && component.Type().IsA(*type) ? FieldOf(component, name.substr(dot + 1)) : nullptr;
}

void SetField(const std::vector<Component*>& candidates, const PlannedAttribute& attribute) {
    for (Component* component : candidates) {
        if (const FieldInfo* field = FieldOf(*component, attribute.Name)) {
            At(attribute.Where, attribute.Name, [&] { field->Read(*component, attribute.Value); });
            return;
        }
    }
    // Reached when no candidate has the field, so a misspelled attribute stops the build instead
    // of being ignored.
    throw ContentError(attribute.Where, fmt::format("there is no field \"{}\" here", attribute.Name));
}

/// A component that another one required is on the node already, and is not added twice.
Component* AddPlanned(Node& node, const ComponentPlan& plan, const std::vector<Component*>& planned) {
    for (const auto& component : node.RawComponents()) {
        // The type must match exactly; a derived one does not count. If a node plans two
        // components of one type and a requirement has already added one, the first plan takes
        // that one and the second adds another.
        if (&component->Type() == plan.Type && std::ranges::find(planned, component.get()) == planned.end()) {
            return component.get();
        }
    }
    Component* added = nullptr;
    At(plan.Where, plan.Type->Name, [&] { added = node.Add(*plan.Type).Get(); });
    return added;
}

/// A bound node that has no name takes that of its field.
void SetNodeAttributes(const NodePlan& plan, Node& node) {
    bool named = false;
    for (const PlannedAttribute& attribute : plan.Attributes) {
        if (const auto setter = NodeSetters.find(attribute.Name); setter != NodeSetters.end()) {
            At(attribute.Where, attribute.Name, [&] { setter->second(node, attribute.Value); });
            named = named || attribute.Name == "name";
        } else if (attribute.Name == "bind" && !named && !Words(attribute.Value).empty()) {
            // For "Dialog.Portrait Price" the name becomes "Portrait": the first word, after its
            // last dot. An explicit name wins on either side of the bind, since an earlier one
            // keeps this branch from running and a later one overwrites the name.
            node.SetName(Split(Words(attribute.Value).front(), '.').back());
        }
    }
}

} // namespace

void TemplateBuilder::Build(const NodePlan& plan, Node& root) {
    TemplateBuilder builder;
    builder.MakeTree(plan, root);
    for (const Built& built : builder.nodes) {
        builder.Fill(built);
    }
    for (const Built& built : builder.nodes) {
        CheckReferences(built);
    }
}

void TemplateBuilder::MakeTree(const NodePlan& plan, Node& node) {
    SetNodeAttributes(plan, node);
    Built built{&plan, &node, {}};
    for (const ComponentPlan& component : plan.Components) {
        // Keeps built.components in step with plan.Components, which Fill and CheckReferences pair
        // up by index.
        built.components.push_back(AddPlanned(node, component, built.components));
        scopes[built.components.back()] = component.Scope;
    }
    // Stored before the children are made, so the later passes go through the tree from the top
    // down.
    nodes.push_back(std::move(built));
    for (const NodePlan& child : plan.Children) {
        // A slot still in the plan makes no node, and nothing below it is built.
        if (!child.SlotOfScope) {
            MakeTree(child, *Node::Create({}, &node));
        }
    }
}

// What the user of a widget wrote comes after what the widget's file wrote, and so wins.
void TemplateBuilder::Fill(const Built& built) const {
    struct Assignment {
        const PlannedAttribute* attribute;
        Component* component;
    };
    // Higher scopes come first, and entries of equal scope keep the order in which they were
    // added. If a widget's file with scope 3 sets Price to 5 and its user with scope 0 sets it to
    // 10, the 5 is written first and the 10 stays.
    std::multimap<int, Assignment, std::greater<>> innermostFirst;
    for (const PlannedAttribute& attribute : built.plan->Attributes) {
        if (!NodeSetters.contains(attribute.Name)) {
            // The null component means that the attribute stood on the node. These are added
            // before those of the components, so within one scope a component's own attribute is
            // written later and wins.
            innermostFirst.emplace(attribute.Scope, Assignment{&attribute, nullptr});
        }
    }
    for (std::size_t i = 0; i < built.components.size(); ++i) {
        Component& component = *built.components[i];
        // Elements are read at once, ahead of the attributes of every scope, so an attribute for
        // the same field is applied after them.
        for (const XmlElement& element : built.plan->Components[i].Elements) {
            At(element.Where, element.Tag, [&] { FieldOf(component, element.Tag)->Read(component, element); });
        }
        for (const PlannedAttribute& attribute : built.plan->Components[i].Attributes) {
            innermostFirst.emplace(attribute.Scope, Assignment{&attribute, &component});
        }
    }

    // Planned components come first and take precedence over those that were added as
    // requirements. The planned ones appear twice, which changes nothing, as SetField stops at its
    // first match.
    std::vector<Component*> all = built.components;
    for (const auto& component : built.node->RawComponents()) {
        all.push_back(component.get());
    }
    for (const auto& [scope, assignment] : innermostFirst) {
        const auto [attribute, component] = assignment;
        if (attribute->Name == "bind") {
            // A bind on a component's element binds that component, and one on the node binds the
            // node. The search starts from this node in both cases.
            Bind(*attribute, component != nullptr ? *component : static_cast<Object&>(*built.node), *built.node);
        } else {
            SetField(component != nullptr ? std::vector{component} : all, *attribute);
        }
    }
}

// The components that were written in the same file come first, so that a widget's own fields take nothing away.
void TemplateBuilder::Bind(const PlannedAttribute& attribute, Object& target, Node& from) const {
    for (const std::string& name : Words(attribute.Value)) {
        At(attribute.Where, name, [&] {
            // The first try goes all the way up to the root before the second begins. A holder
            // from the same scope therefore wins over a nearer one from another scope.
            if (!BindOne(name, target, from, attribute.Scope) && !BindOne(name, target, from, std::nullopt)) {
                throw FormatError("no component here or above has such a reference");
            }
        });
    }
}

bool TemplateBuilder::BindOne(std::string_view name, Object& target, Node& from, std::optional<int> scope) const {
    // Begins with the node itself, so a component can be bound to a field of its neighbour. The
    // nearest level with a match ends the search.
    for (Node* node = &from; node != nullptr; node = node->RawParent()) {
        for (const auto& component : node->RawComponents()) {
            const FieldInfo* field = FieldOf(*component, name);
            const auto written = scopes.find(component.get());
            // A component that is there only because another required it has no entry in scopes,
            // and so is found only by the search without a scope.
            const bool inScope = !scope || (written != scopes.end() && written->second == *scope);
            // A field of that name that is not a reference is passed over, and the search
            // continues upward.
            if (field != nullptr && field->IsReference() && inScope) {
                field->Bind(*component, target);
                return true;
            }
        }
    }
    return false;
}

void TemplateBuilder::CheckReferences(const Built& built) {
    // Covers the components that the plan names, not those added only as requirements.
    for (std::size_t i = 0; i < built.components.size(); ++i) {
        const TypeInfo& type = built.components[i]->Type();
        // Inherited fields are in this list as well, since a TypeInfo starts as a copy of its
        // base's.
        for (const FieldInfo* field : type.Fields) {
            if (field->Required && field->IsUnbound(*built.components[i])) {
                throw ContentError(built.plan->Components[i].Where,
                                   fmt::format("{}.{} is not bound", type.Name, field->Name));
            }
        }
    }
}
