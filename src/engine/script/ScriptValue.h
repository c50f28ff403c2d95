#pragma once

#include "engine/core/tasks/Task.h"
#include "engine/scene/Value.h"

#include <any>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class Node;
struct LuaSlot;
struct ScriptValue;

/// A function of a script. Calling an empty one, or one whose state has been closed, does nothing.
/// An error inside it is logged, and gives no result.
class ScriptFunction {
public:
    ScriptFunction() = default;
    explicit ScriptFunction(std::shared_ptr<const LuaSlot> slot) : slot(std::move(slot)) {}

    explicit operator bool() const { return slot != nullptr; }
    std::optional<ScriptValue> operator()() const;
    std::optional<ScriptValue> operator()(const std::vector<ScriptValue>& arguments) const;

    /// Runs it as a coroutine, in which each `coroutine.yield()` waits for the next frame.
    Task<std::optional<ScriptValue>> AsTask(std::vector<ScriptValue> arguments) const;

    const std::shared_ptr<const LuaSlot>& Slot() const { return slot; }

private:
    std::shared_ptr<const LuaSlot> slot;
};

/// The entries of a table whose keys are texts. Tables inside it do not cross.
struct ScriptTable {
    struct Field;

    std::vector<Field> Fields;
};

/// Something of the game's that a script can only hold and hand back.
struct ScriptHeld {
    std::any Content;
};

/// What crosses between the game and a script. Nil is an empty `Value`.
struct ScriptValue : std::variant<Value, ScriptFunction, ScriptTable, ScriptHeld> {
    using variant::variant;
};

struct ScriptTable::Field {
    std::string Key;
    ScriptValue Content;
};

/// These throw FormatError for a value of another kind. Nil is a null node.
const Value& AsPlain(const ScriptValue& value);
Ref<Node> AsNode(const ScriptValue& value);

/// What a script has passed to a function of the game's. One that it left out is nil.
class ScriptArguments {
public:
    explicit ScriptArguments(std::span<const ScriptValue> values) : values(values) {}

    ScriptValue At(size_t index) const { return index < values.size() ? values[index] : ScriptValue(); }
    std::string Text(size_t index) const { return ToText(AsPlain(At(index))); }
    Ref<Node> NodeAt(size_t index) const { return AsNode(At(index)); }
    size_t Count() const { return values.size(); }

private:
    std::span<const ScriptValue> values;
};
