#pragma once

#include "engine/core/strings/Xml.h"

#include <optional>

class TypeInfo;

/// One attribute of a template, after styles and parameters were filled in.
struct PlannedAttribute {
    std::string Name;
    std::string Value;
    std::string Where;
    /// Tells apart the files, and the uses of one widget, that a tree was put together from.
    int Scope = 0;
};

struct ComponentPlan {
    const TypeInfo* Type = nullptr;
    std::vector<PlannedAttribute> Attributes;
    /// The <Field.Name> elements.
    std::vector<XmlElement> Elements;
    std::string Where;
    int Scope = 0;
};

/// A template's node with every widget, include and style expanded. Internal to the engine.
struct NodePlan {
    /// Throws ContentError.
    static NodePlan Expand(const XmlElement& root);

    /// Each is for the node itself, or for the first of its components that has such a field. Later ones win.
    std::vector<PlannedAttribute> Attributes;
    std::vector<ComponentPlan> Components;
    std::vector<NodePlan> Children;
    /// Not a node, but the place where the user of that scope's widget has its children put.
    std::optional<int> SlotOfScope;
};
