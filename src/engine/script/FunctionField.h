#pragma once

#include "engine/scene/FieldForm.h"
#include "engine/script/ScriptValue.h"

/// Takes a function through a `Value`, which has no room for one, to a field.
struct FunctionCarrier : Object {
    ScriptFunction Function;
};

/// Lets a `ScriptFunction` be a reflected field. Only a script can fill it, and reading it tells whether it is filled.
template <>
struct FieldForm<ScriptFunction> {
    static constexpr bool IsReference = false;

    static ScriptFunction Read(std::string_view text, Node&) { return FromValue(std::string(text)); }
    static const ScriptFunction& Copy(const ScriptFunction& value, const CloneMap&) { return value; }
    static Value ToValue(const ScriptFunction& value) { return static_cast<bool>(value); }

    static ScriptFunction FromValue(const Value& value) {
        const Ref<FunctionCarrier> carrier = FieldForm<Ref<FunctionCarrier>>::FromValue(value);
        return carrier ? carrier->Function : ScriptFunction();
    }
};
