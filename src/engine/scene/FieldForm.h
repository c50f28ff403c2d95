#pragma once

#include "engine/core/strings/TextForm.h"
#include "engine/core/strings/Xml.h"
#include "engine/scene/ActionCall.h"
#include "engine/scene/Node.h"

/// The node that a template means by a name or path: the nearest one, searched from `from` outwards.
/// "." is `from` itself, and "@path" is another template. Throws FormatError.
Node& FindReferenced(std::string_view text, Node& from);

[[noreturn]] void ThrowMisfit(const Value& value, const std::type_info& wanted);
std::string ComponentsToText(std::span<const float> numbers);

/// A type that can read itself from an element of a template: `static T Read(const XmlElement&)` in its TextForm.
template <class T>
concept HasElementForm = requires(const XmlElement& element) { TextForm<T>::Read(element); };

/// How values of one type are read, copied and shown to scripts when they are a field or an action's argument.
/// A plain type needs only a TextForm; the specialisations below are for those that point at nodes.
template <class T>
struct FieldForm {
    static constexpr bool IsReference = false;

    static T Read(std::string_view text, Node&) { return FromValue(std::string(text)); }
    static const T& Copy(const T& value, const CloneMap&) { return value; }

    static Value ToValue(const T& value) {
        if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
            return value;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<double>(value);
        } else if constexpr (std::same_as<T, Color>) {
            return value.ToHex();
        } else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>) {
            return ComponentsToText(std::span(&value.x, T::length()));
        } else {
            return {};
        }
    }

    static T FromValue(const Value& value) {
        if constexpr (std::is_enum_v<T>) {
            if (const auto number = TryParse<std::underlying_type_t<T>>(ToText(value))) {
                return static_cast<T>(*number);
            }
        }
        if constexpr (HasTextForm<T>) {
            return TextForm<T>::Read(ToText(value));
        } else {
            ThrowMisfit(value, typeid(T));
        }
    }
};

template <class T>
struct FieldForm<Ref<T>> {
    static constexpr bool IsReference = true;

    static Ref<T> Read(std::string_view text, Node& from) { return FromObject(FindReferenced(text, from)); }

    static Ref<T> Copy(const Ref<T>& value, const CloneMap& copies) {
        const auto found = copies.find(dynamic_cast<const Object*>(value.Get()));
        return found != copies.end() ? FromObject(*found->second) : value;
    }

    static Value ToValue(const Ref<T>& value) { return value.template As<Object>(); }

    static Ref<T> FromValue(const Value& value) {
        const auto* object = std::get_if<Ref<Object>>(&value);
        if (object == nullptr && !std::holds_alternative<std::monostate>(value)) {
            ThrowMisfit(value, typeid(T));
        }
        return object != nullptr && *object ? FromObject(**object) : nullptr;
    }

    /// A node stands for its component of the wanted type.
    static Ref<T> FromObject(Object& object) {
        if (T* direct = dynamic_cast<T*>(&object)) {
            return {direct, object};
        }
        if constexpr (!std::same_as<T, Node>) {
            const auto* node = dynamic_cast<Node*>(&object);
            if (const Ref<T> component = node != nullptr ? node->Get<T>() : nullptr) {
                return component;
            }
        }
        ThrowMisfit(Ref<Object>(&object), typeid(T));
    }
};

template <class Item>
struct FieldForm<std::vector<Item>> {
    static constexpr bool IsReference = FieldForm<Item>::IsReference;

    static std::vector<Item> Read(std::string_view text, Node& from) {
        std::vector<Item> items;
        for (const std::string& piece : TextForm<std::vector<std::string>>::Read(text)) {
            items.push_back(FieldForm<Item>::Read(piece, from));
        }
        return items;
    }

    static std::vector<Item> Copy(const std::vector<Item>& value, const CloneMap& copies) {
        std::vector<Item> items;
        items.reserve(value.size());
        for (const Item& item : value) {
            items.push_back(FieldForm<Item>::Copy(item, copies));
        }
        return items;
    }

    static Value ToValue(const std::vector<Item>&) { return {}; }

    static std::vector<Item> FromValue(const Value& value) {
        if constexpr (HasTextForm<Item>) {
            return TextForm<std::vector<Item>>::Read(ToText(value));
        } else {
            ThrowMisfit(value, typeid(std::vector<Item>));
        }
    }
};

template <>
struct FieldForm<ActionCall> {
    static constexpr bool IsReference = false;

    static ActionCall Read(std::string_view text, Node& from) { return ActionCall::Resolve(text, from); }
    static ActionCall Copy(const ActionCall& value, const CloneMap& copies) { return value.Remapped(copies); }
    static Value ToValue(const ActionCall&) { return {}; }
    static ActionCall FromValue(const Value& value) { ThrowMisfit(value, typeid(ActionCall)); }
};
