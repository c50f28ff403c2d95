#pragma once

#include "engine/core/ForEach.h"

class TypeInfo;
template <class T>
class TypeBuilder;

/// Declares, once, what templates, cloning, buttons, clips and scripts may know of a component:
///
///     REFLECT(HireDialog, BaseDialog, Fields(Portrait, Price), Actions(OnHire));
///
/// After the class and its base come up to six groups:
///   Fields(...)      data members; a Ref among them must be bound by the template
///   Optional(...)    Ref members that a template may leave unbound
///   Properties(...)  pairs of X() and SetX(); a setter may run before the component is created
///   Accessors(...)   pairs of GetX() and SetX(), for a property that is named like a type
///   Aliases(...)     properties that content knows by another name, each as (Name, Property)
///   Actions(...)     member functions, not overloaded
///   Requires(...)    components that are put on the node first, if it lacks them
///   OwnsNode()       the component's element in a template makes a node of its own
///
/// It stands in the private section. The class's source file holds REGISTER(HireDialog), from Register.h.
#define REFLECT(Class, Base, ...)                                                                                      \
public:                                                                                                                \
    static const TypeInfo& StaticType();                                                                               \
    const TypeInfo& Type() const override;                                                                             \
                                                                                                                       \
private:                                                                                                               \
    template <class Self>                                                                                              \
    static void DescribeType([[maybe_unused]] TypeBuilder<Self>& type) {                                               \
        REFLECT_GROUPS(__VA_ARGS__ __VA_OPT__(, ) None(), None(), None(), None(), None(), None(), None())              \
    }                                                                                                                  \
    using ReflectedBase = Base

#define REFLECT_GROUPS(a, b, c, d, e, f, ...) REFLECT_##a REFLECT_##b REFLECT_##c REFLECT_##d REFLECT_##e REFLECT_##f

#define REFLECT_None()
#define REFLECT_Fields(...) FOR_EACH(REFLECT_FIELD, __VA_ARGS__)
#define REFLECT_Optional(...) FOR_EACH(REFLECT_OPTIONAL, __VA_ARGS__)
#define REFLECT_Properties(...) FOR_EACH(REFLECT_PROPERTY, __VA_ARGS__)
#define REFLECT_Accessors(...) FOR_EACH(REFLECT_ACCESSOR, __VA_ARGS__)
#define REFLECT_Aliases(...) FOR_EACH(REFLECT_ALIAS, __VA_ARGS__)
#define REFLECT_Actions(...) FOR_EACH(REFLECT_ACTION, __VA_ARGS__)
#define REFLECT_Requires(...) FOR_EACH(REFLECT_REQUIREMENT, __VA_ARGS__)
#define REFLECT_OwnsNode() type.OwnsNode();

#define REFLECT_FIELD(name) type.template Field<&Self::name>(#name, true);
#define REFLECT_OPTIONAL(name) type.template Field<&Self::name>(#name, false);
#define REFLECT_PROPERTY(name) type.template Property<&Self::name, &Self::Set##name>(#name);
#define REFLECT_ACCESSOR(name) type.template Property<&Self::Get##name, &Self::Set##name>(#name);
#define REFLECT_ALIAS(pair) REFLECT_PROPERTY_AS pair
#define REFLECT_PROPERTY_AS(alias, name) type.template Property<&Self::name, &Self::Set##name>(#alias);
#define REFLECT_ACTION(name) type.template Action<&Self::name>(#name);
#define REFLECT_REQUIREMENT(name) type.template Requires<class name>();
