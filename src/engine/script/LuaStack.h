#pragma once

#include "engine/script/Script.h"

#include <lua.hpp>

/// Keeps a value of a Lua state from being collected.
struct LuaSlot {
    /// Takes the value at the top of the stack.
    explicit LuaSlot(lua_State* lua);
    ~LuaSlot();
    LuaSlot(const LuaSlot&) = delete;
    LuaSlot& operator=(const LuaSlot&) = delete;

    std::weak_ptr<lua_State> State;
    int Index;
};

/// Moves values on and off the stack of a Lua state. Only for this folder.
class LuaStack {
public:
    /// A new state with nothing in it.
    static std::shared_ptr<lua_State> Open();

    static void Push(lua_State* lua, const ScriptValue& value);
    static void PushAll(lua_State* lua, const std::vector<ScriptValue>& values);

    /// An exception that it throws becomes an error in the script.
    static void PushNative(lua_State* lua, Script::Native function);

    static ScriptValue Read(lua_State* lua, int index, bool withTables = true);

    /// Takes the result of a call, or logs its error.
    static std::optional<ScriptValue> TakeResult(lua_State* lua, int status);

    /// The metatable of nodes and components.
    static constexpr const char* ObjectKind = "Object";
};
