#pragma once

#include "engine/scene/Value.h"

#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

class Component;
class Node;
struct XmlElement;

/// While a tree is cloned: for each of its nodes and components, the copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// One reflected field or property of a component type. Writing throws FormatError on a value that does not fit.
class FieldInfo {
public:
    FieldInfo(std::string_view name, bool required) : Name(name), Required(required) {}
    virtual ~FieldInfo() = default;

    virtual Value Get(const Component& holder) const = 0;
    virtual void Set(Component& holder, const Value& value) const = 0;

    /// Takes the text of a template's attribute. Names in it are looked up from the holder's node.
    virtual void Read(Component& holder, std::string_view text) const = 0;

    /// Takes a <Field.Name> element; a list grows by one item.
    virtual void Read(Component& holder, const XmlElement& element) const = 0;

    /// Points a reference at a component, or at a node or its component of the right type; a list grows by one item.
    virtual void Bind(Component& holder, Object& target) const = 0;

    virtual bool IsReference() const = 0;
    virtual bool IsUnbound(const Component& holder) const = 0;
    virtual void Copy(const Component& from, Component& to, const CloneMap& copies) const = 0;

    std::string_view Name;
    bool Required;
};

/// One reflected member function of a component type.
struct ActionInfo {
    std::string_view Name;
    std::size_t ParameterCount = 0;
    /// Surplus arguments are ignored. Throws FormatError if one is missing or does not fit.
    Value (*Invoke)(Component& target, std::span<const Value> arguments) = nullptr;
};

/// What REFLECT declared of a component type, with what it inherits.
class TypeInfo {
public:
    /// Null if no component has that name.
    static const TypeInfo* Find(std::string_view name);
    static bool Register(std::string_view name, const TypeInfo& (*describe)());

    /// The case of the name does not matter, except between two fields that differ only in it.
    const FieldInfo* FindField(std::string_view name) const;
    const ActionInfo* FindAction(std::string_view name) const;
    bool IsA(const TypeInfo& other) const;

    std::string_view Name;
    const TypeInfo* Base = nullptr;
    const std::type_info* Class = nullptr;
    /// Null for an abstract type.
    std::unique_ptr<Component> (*Create)() = nullptr;
    std::vector<const FieldInfo*> Fields;
    std::vector<ActionInfo> Actions;
    std::vector<const TypeInfo*> Requirements;
    bool OwnsNode = false;
};
