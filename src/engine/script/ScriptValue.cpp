/*
 * Calls a script's function for the game, either at once through `lua_pcall` or as a coroutine
 * that goes on frame by frame, and narrows script values to plain ones and nodes. Both ways push
 * the function and then its arguments, and leave the outcome to `LuaStack::TakeResult`. A function
 * whose state has closed gives nothing.
 */
#include "engine/script/ScriptValue.h"

#include "engine/scene/FieldForm.h"
#include "engine/script/LuaStack.h"

namespace {

Task<std::optional<ScriptValue>> IResume(ScriptFunction function, std::vector<ScriptValue> arguments) {
    const std::shared_ptr<const LuaSlot> slot = function.Slot();
    if (!slot || slot->State.expired()) {
        co_return std::nullopt;
    }
    lua_State* const main = slot->State.lock().get();
    lua_State* const thread = lua_newthread(main);
    const LuaSlot keepsThread(main);
    LuaStack::Push(thread, function);
    LuaStack::PushAll(thread, arguments);
    int status = lua_resume(thread, main, static_cast<int>(arguments.size()));
    while (status == LUA_YIELD) {
        lua_settop(thread, 0);
        co_await NextFrame();
        // The state may have closed during the wait, and the raw `main` and `thread` do not keep
        // it open.
        if (slot->State.expired()) {
            co_return std::nullopt;
        }
        status = lua_resume(thread, main, 0);
    }
    // A coroutine may return any number of values: this keeps the first, or nil if there is none.
    // After an error the stack is left as it is, with the message on top.
    if (status == LUA_OK) {
        lua_settop(thread, 1);
    }
    co_return LuaStack::TakeResult(thread, status);
}

} // namespace

std::optional<ScriptValue> ScriptFunction::operator()() const {
    return (*this)({});
}

std::optional<ScriptValue> ScriptFunction::operator()(const std::vector<ScriptValue>& arguments) const {
    // Holding the state here keeps it open until the call returns.
    const std::shared_ptr<lua_State> state = slot ? slot->State.lock() : nullptr;
    if (!state) {
        return std::nullopt;
    }
    LuaStack::Push(state.get(), *this);
    LuaStack::PushAll(state.get(), arguments);
    return LuaStack::TakeResult(state.get(), lua_pcall(state.get(), static_cast<int>(arguments.size()), 1, 0));
}

Task<std::optional<ScriptValue>> ScriptFunction::AsTask(std::vector<ScriptValue> arguments) const {
    return IResume(*this, std::move(arguments));
}

const Value& AsPlain(const ScriptValue& value) {
    const auto* plain = std::get_if<Value>(&value);
    if (plain == nullptr) {
        throw FormatError("expected nil, a boolean, a number, a text, a node or a component");
    }
    return *plain;
}

Ref<Node> AsNode(const ScriptValue& value) {
    return FieldForm<Ref<Node>>::FromValue(AsPlain(value));
}
