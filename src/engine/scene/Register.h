/*
 * Turns the groups that a class listed in REFLECT into a TypeInfo that can be used at run time.
 * The first call of StaticType creates a TypeBuilder, which starts from a copy of the base's
 * TypeInfo, and DescribeType then adds the class's own fields, actions and requirements. A data
 * member or property becomes a TypedField, which joins a getter and a setter to the conversions of
 * FieldForm. A member function becomes a pointer to ActionCaller's Invoke, which converts Values
 * to its parameters. Finish hands the result out as const.
 */
#pragma once

// For source files only: it is heavy, and REFLECT does not need it.

#include "engine/scene/FieldForm.h"

/// Defines what REFLECT declared, and makes the component known to templates. Once, in the class's source file,
/// where the types of its fields must be complete.
#define REGISTER(Class)                                                                                                \
    const TypeInfo& Class::StaticType() {                                                                              \
        static const TypeInfo* const type = [] {                                                                       \
            TypeBuilder<Class> builder(#Class, &ReflectedBase::StaticType());                                          \
            DescribeType(builder);                                                                                     \
            return builder.Finish();                                                                                   \
        }();                                                                                                           \
        return *type;                                                                                                  \
    }                                                                                                                  \
    const TypeInfo& Class::Type() const {                                                                              \
        return StaticType();                                                                                           \
    }                                                                                                                  \
    [[maybe_unused]] static const bool Class##IsRegistered = TypeInfo::Register(#Class, &Class::StaticType)

// Decides whether reading an element or binding an object adds to the field or replaces its value.
template <class T>
inline constexpr bool IsList = false;
template <class Item>
inline constexpr bool IsList<std::vector<Item>> = true;

/// A field by its type alone, so that all fields of one type share their code, whichever class they are in.
template <class T>
class TypedField final : public FieldInfo {
public:
    using Getter = T (*)(const Component&);
    using Setter = void (*)(Component&, const T&);

    TypedField(std::string_view name, bool required, Getter get, Setter set)
        : FieldInfo(name, required), get(get), set(set) {}

    Value Get(const Component& holder) const override { return FieldForm<T>::ToValue(get(holder)); }
    void Set(Component& holder, const Value& value) const override { set(holder, FieldForm<T>::FromValue(value)); }

    // The holder must be on a node already, as its node is handed to the conversion.
    void Read(Component& holder, std::string_view text) const override {
        set(holder, FieldForm<T>::Read(text, *holder.GetNode()));
    }

    void Read(Component& holder, const XmlElement& element) const override {
        // Each element adds one item to a list, so three elements give three more items. For other
        // types a later element replaces the earlier one.
        if constexpr (IsList<T>) {
            Append(holder, FromElement<typename T::value_type>(element, holder));
        } else {
            set(holder, FromElement<T>(element, holder));
        }
    }

    void Bind(Component& holder, Object& target) const override {
        // A list of references gathers every object that is bound to it, while a single reference
        // keeps the last.
        if constexpr (FieldForm<T>::IsReference && IsList<T>) {
            Append(holder, FieldForm<typename T::value_type>::FromObject(target));
        } else {
            Set(holder, Ref<Object>(&target));
        }
    }

    bool IsReference() const override { return FieldForm<T>::IsReference; }

    // Only a single reference can be unbound. An empty list counts as bound, even where the field
    // is required.
    bool IsUnbound(const Component& holder) const override {
        if constexpr (FieldForm<T>::IsReference && !IsList<T>) {
            return !get(holder);
        }
        return false;
    }

    void Copy(const Component& from, Component& to, const CloneMap& copies) const override {
        set(to, FieldForm<T>::Copy(get(from), copies));
    }

private:
    template <class Item>
    static Item FromElement(const XmlElement& element, Component& holder) {
        // A type with an element form reads the whole element; others are written as text in its
        // "value" attribute.
        if constexpr (HasElementForm<Item>) {
            return TextForm<Item>::Read(element);
        } else {
            return FieldForm<Item>::Read(element.Get("value"), *holder.GetNode());
        }
    }

    void Append(Component& holder, const auto& item) const {
        // The getter returns a copy, so the longer list has to be set again. For a property this
        // means that the setter runs once for each item, with the list so far.
        T list = get(holder);
        list.push_back(item);
        set(holder, list);
    }

    Getter get;
    Setter set;
};

void RequireArguments(std::span<const Value> arguments, std::size_t count);

/// Calls a member function with Values.
template <class Method>
struct ActionCaller;

template <class Class, class Result, class... Parameters>
struct ActionCaller<Result (Class::*)(Parameters...)> {
    // Stored with the action by TypeBuilder, and the number of Values that Invoke asks for.
    static constexpr std::size_t Count = sizeof...(Parameters);

    /// Text stays in a string of its own for the length of the call.
    template <class P>
    using Held = std::conditional_t<std::same_as<P, std::string_view>, std::string, std::remove_cvref_t<P>>;

    template <auto Method>
    static Value Invoke(Component& target, std::span<const Value> arguments) {
        // Must come before Unpack, which indexes the arguments without looking at their number.
        RequireArguments(arguments, Count);
        // Class is the one that declares the method, which may be a base of the reflected class.
        // The cast is unchecked, so the target must be of that class.
        return Unpack<Method>(static_cast<Class&>(target), arguments, std::make_index_sequence<Count>());
    }

    // With two parameters Index is 0, 1, and the call gets arguments[0] and arguments[1], each
    // converted to its own type. The order in which they are converted is not fixed.
    template <auto Method, std::size_t... Index>
    static Value Unpack(Class& target, [[maybe_unused]] std::span<const Value> arguments,
                        std::index_sequence<Index...>) {
        // The converted arguments are temporaries that end with the call. A method that wants to
        // keep a string_view or a reference must copy what it refers to.
        if constexpr (std::is_void_v<Result>) {
            (target.*Method)(FieldForm<Held<Parameters>>::FromValue(arguments[Index])...);
            return {};
        } else {
            return FieldForm<std::remove_cvref_t<Result>>::ToValue(
                (target.*Method)(FieldForm<Held<Parameters>>::FromValue(arguments[Index])...));
        }
    }
};

// Invoke takes the method as an auto parameter, so a const one fits the same code.
template <class Class, class Result, class... Parameters>
struct ActionCaller<Result (Class::*)(Parameters...) const> : ActionCaller<Result (Class::*)(Parameters...)> {};

/// Fills a TypeInfo from the groups of REFLECT.
template <class Self>
class TypeBuilder {
public:
    // The copy brings the base's fields, actions and requirements along, ahead of the class's own.
    // A null base starts from an empty TypeInfo.
    TypeBuilder(std::string_view name, const TypeInfo* base)
        : type(base != nullptr ? new TypeInfo(*base) : new TypeInfo) {
        type->Name = name;
        type->Base = base;
        type->Class = &typeid(Self);
        // This and Create are not inherited: the copied Create would make an object of the base
        // class.
        type->OwnsNode = false;
        type->Create = nullptr;
        // An abstract class is not default constructible, and so keeps a null Create.
        if constexpr (std::is_default_constructible_v<Self>) {
            type->Create = &Component::Make<Self>;
        }
    }

    template <auto Member>
    void Field(std::string_view name, bool required) {
        using T = std::remove_cvref_t<decltype(std::declval<Self&>().*Member)>;
        // Member is a template argument and not a capture, so both lambdas can become plain
        // function pointers.
        Add<T>(
            name, required, [](const Component& holder) -> T { return static_cast<const Self&>(holder).*Member; },
            [](Component& holder, const T& value) { static_cast<Self&>(holder).*Member = value; });
    }

    template <auto Getter, auto Setter>
    void Property(std::string_view name) {
        using T = std::remove_cvref_t<decltype((std::declval<const Self&>().*Getter)())>;
        // T is the getter's result without const and reference: one that returns const
        // std::string& shares TypedField<std::string> with plain string members. A property is
        // never required.
        Add<T>(
            name, false, [](const Component& holder) -> T { return (static_cast<const Self&>(holder).*Getter)(); },
            [](Component& holder, const T& value) { (static_cast<Self&>(holder).*Setter)(value); });
    }

    template <auto Method>
    void Action(std::string_view name) {
        using Caller = ActionCaller<decltype(Method)>;
        type->Actions.push_back({name, Caller::Count, &Caller::template Invoke<Method>});
    }

    template <class Other>
    void Requires() {
        // Builds the other type right here if it is not built yet. Two classes must therefore not
        // require each other, as that would enter a static's initialization again.
        type->Requirements.push_back(&Other::StaticType());
    }
    void OwnsNode() { type->OwnsNode = true; }

    /// Types are never freed: components may be destroyed as late as the statics that hold them.
    const TypeInfo* Finish() { return type; }

private:
    template <class T>
    void Add(std::string_view name, bool required, typename TypedField<T>::Getter get,
             typename TypedField<T>::Setter set) {
        // Derived types copy this pointer with the list, so one field object serves them too.
        type->Fields.push_back(new TypedField<T>(name, required, get, set));
    }

    TypeInfo* type;
};

// Spares each source file from compiling these again. A type added here needs its counterpart in
// Register.cpp, or linking fails.
extern template class TypedField<bool>;
extern template class TypedField<int>;
extern template class TypedField<float>;
extern template class TypedField<std::string>;
extern template class TypedField<Vec2>;
extern template class TypedField<Vec3>;
extern template class TypedField<Color>;
extern template class TypedField<ActionCall>;
extern template class TypedField<Ref<Node>>;
extern template class TypedField<std::vector<Ref<Node>>>;
