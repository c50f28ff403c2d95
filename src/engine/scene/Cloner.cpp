/*
 * Clones a tree in two passes over one map from originals to copies. The first makes all nodes and
 * components and fills the map; the second copies the fields. Fields must wait, because a
 * reference may point at a part of the tree that the first pass reaches later.
 */
#include "engine/scene/Cloner.h"

#include "engine/scene/NodeStore.h"

#include <stdexcept>

Node* Cloner::Clone(const Node& original) {
    NodeStore::OwnedTemplate copy = NodeStore::CreateTemplate();
    Cloner cloner;
    cloner.CopyStructure(original, *copy);
    cloner.CopyFields();
    return copy.release();
}

void Cloner::CopyStructure(const Node& original, Node& copy) {
    copies.emplace(&original, &copy);
    copy.name = original.name;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.active = original.active;
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    copy.localScale = original.localScale;
    for (const auto& held : original.components) {
        const Component& component = *held;
        // A class without its own REFLECT reports the type of its base, and Create would then make
        // a twin of the wrong class.
        if (*component.Type().Class != typeid(component)) {
            throw std::logic_error(component.Label() + " cannot be cloned without REFLECT");
        }
        Component* twin = copy.AttachAsIs(component.Type().Create());
        copies.emplace(&component, twin);
        componentPairs.emplace_back(&component, twin);
    }
    for (const Node* child : original.children) {
        Node* twin = copy.children.emplace_back(new Node);
        twin->parent = &copy;
        CopyStructure(*child, *twin);
    }
}

void Cloner::CopyFields() const {
    for (const auto& [original, copy] : componentPairs) {
        for (const FieldInfo* field : original->Type().Fields) {
            // References into the tree are turned to the twins through the map; others keep their
            // target.
            field->Copy(*original, *copy, copies);
        }
    }
}
