#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/NodePlan.h"

#include <unordered_map>

/// Turns a plan into a template's nodes and components. Internal to the engine; every failure is a ContentError.
class TemplateBuilder {
public:
    /// First makes the whole tree and then fills the fields, so that a reference may point anywhere in it.
    static void Build(const NodePlan& plan, Node& root);

private:
    struct Built {
        const NodePlan* plan;
        Node* node;
        /// In the order of the plan's components.
        std::vector<Component*> components;
    };

    void MakeTree(const NodePlan& plan, Node& node);
    void Fill(const Built& built) const;
    void Bind(const PlannedAttribute& attribute, Object& target, Node& from) const;
    bool BindOne(std::string_view name, Object& target, Node& from, std::optional<int> scope) const;
    static void CheckReferences(const Built& built);

    std::vector<Built> nodes;
    std::unordered_map<const Component*, int> scopes;
};
