/*
 * Carries values between C++ and a Lua state. Push turns a ScriptValue into one Lua value, and
 * Read copies one back without changing the height of the stack. Objects, held values and native
 * functions sit as C++ values inside userdata, told apart by the metatables that Open declares. A
 * Lua function stays in Lua, where a LuaSlot keeps it in the registry.
 */
#include "engine/script/LuaStack.h"

#include "engine/core/Log.h"

namespace {

constexpr const char* HeldKind = "Held";
constexpr const char* NativeKind = "Native";

using WeakState = std::weak_ptr<lua_State>;

/// Each thread of a state has a copy of the state's extra space.
WeakState*& OwnerOf(lua_State* lua) {
    return *static_cast<WeakState**>(lua_getextraspace(lua));
}

template <class T>
void DeclareKind(lua_State* lua, const char* kind) {
    luaL_newmetatable(lua, kind);
    lua_pushcfunction(lua, [](lua_State* collecting) {
        // Emptied rather than destroyed: another finaliser may still reach it.
        *static_cast<T*>(lua_touserdata(collecting, 1)) = T();
        return 0;
    });
    lua_setfield(lua, -2, "__gc");
    // With this field set, getmetatable gives a script only the kind's name and setmetatable
    // raises an error, so a script cannot swap the finaliser away.
    lua_pushstring(lua, kind);
    lua_setfield(lua, -2, "__metatable");
    lua_pop(lua, 1);
}

template <class T>
void PushBoxed(lua_State* lua, T value, const char* kind) {
    // The value is constructed before the metatable is set, so the finaliser cannot meet raw
    // memory.
    new (lua_newuserdata(lua, sizeof(T))) T(std::move(value));
    luaL_setmetatable(lua, kind);
}

// Each overload leaves exactly one value on the stack, nil included, which callers rely on when
// they count arguments or set a field.
struct Pusher {
    void operator()(const Value& plain) const { std::visit(*this, plain); }
    void operator()(std::monostate) const { lua_pushnil(Lua); }
    void operator()(bool flag) const { lua_pushboolean(Lua, flag ? 1 : 0); }
    void operator()(std::int64_t number) const { lua_pushinteger(Lua, number); }
    void operator()(double number) const { lua_pushnumber(Lua, number); }
    void operator()(const std::string& text) const { lua_pushlstring(Lua, text.data(), text.size()); }
    void operator()(const ScriptHeld& held) const { PushBoxed(Lua, held, HeldKind); }

    void operator()(const Ref<Object>& object) const {
        if (object) {
            PushBoxed(Lua, object, LuaStack::ObjectKind);
        } else {
            lua_pushnil(Lua);
        }
    }

    void operator()(const ScriptFunction& function) const {
        // An empty function looks up LUA_REFNIL, which yields nil.
        lua_rawgeti(Lua, LUA_REGISTRYINDEX, function ? function.Slot()->Index : LUA_REFNIL);
    }

    void operator()(const ScriptTable& table) const {
        lua_newtable(Lua);
        for (const auto& [key, content] : table.Fields) {
            LuaStack::Push(Lua, content);
            lua_setfield(Lua, -2, key.c_str());
        }
    }

    lua_State* Lua;
};

// The index must be absolute, as the keys and values pushed here would shift a relative one. Only
// string keys are kept, and inner tables read as empty, so a table that contains itself cannot
// recurse for ever: {a = 1, 5, b = {c = 2}} gives a = 1 and an empty b.
ScriptTable ReadTable(lua_State* lua, int index) {
    ScriptTable table;
    for (lua_pushnil(lua); lua_next(lua, index) != 0; lua_pop(lua, 1)) {
        if (lua_type(lua, -2) == LUA_TSTRING) {
            table.Fields.push_back({lua_tostring(lua, -2), LuaStack::Read(lua, -1, false)});
        }
    }
    return table;
}

// The metatable decides the type before the cast. Userdata of another kind gives an empty value.
ScriptValue ReadBoxed(lua_State* lua, int index) {
    if (const void* object = luaL_testudata(lua, index, LuaStack::ObjectKind)) {
        return Value(*static_cast<const Ref<Object>*>(object));
    }
    const void* held = luaL_testudata(lua, index, HeldKind);
    return held != nullptr ? *static_cast<const ScriptHeld*>(held) : ScriptValue();
}

// The body of every native function: the C++ function is upvalue 1, and Lua's arguments from 1
// become ScriptArguments from 0. It returns one value even when the function gives an empty one.
int CallNative(lua_State* lua) {
    std::vector<ScriptValue> arguments;
    for (int index = 1; index <= lua_gettop(lua); ++index) {
        arguments.push_back(LuaStack::Read(lua, index));
    }
    const auto& function = *static_cast<Script::Native*>(lua_touserdata(lua, lua_upvalueindex(1)));
    try {
        LuaStack::Push(lua, function(ScriptArguments(arguments)));
        return 1;
    } catch (const std::exception& failure) {
        return luaL_error(lua, "%s", failure.what());
    }
}

// Runs for each value pushed or read, so nested tables claim room level by level.
void MakeRoom(lua_State* lua) {
    constexpr int WorkingRoom = 4;
    if (lua_checkstack(lua, WorkingRoom) == 0) {
        throw std::runtime_error("a script has used up its stack");
    }
}

} // namespace

// luaL_ref pops the value and returns its key in the registry.
LuaSlot::LuaSlot(lua_State* lua) : State(*OwnerOf(lua)), Index(luaL_ref(lua, LUA_REGISTRYINDEX)) {}

LuaSlot::~LuaSlot() {
    // The lock fails once the state is closing, so a slot that a finaliser drops then leaves the
    // registry alone.
    if (const auto state = State.lock()) {
        luaL_unref(state.get(), LUA_REGISTRYINDEX, Index);
    }
}

std::shared_ptr<lua_State> LuaStack::Open() {
    std::shared_ptr<lua_State> state(luaL_newstate(), [](lua_State* lua) {
        // Fetched before closing, since the extra space goes with the state, and deleted after it,
        // since finalisers may still look up the owner.
        const std::unique_ptr<WeakState> owner(OwnerOf(lua));
        lua_close(lua);
    });
    // A weak pointer, because a shared one would keep the state alive for ever.
    OwnerOf(state.get()) = new WeakState(state);
    DeclareKind<Ref<Object>>(state.get(), ObjectKind);
    DeclareKind<ScriptHeld>(state.get(), HeldKind);
    DeclareKind<Script::Native>(state.get(), NativeKind);
    return state;
}

void LuaStack::Push(lua_State* lua, const ScriptValue& value) {
    MakeRoom(lua);
    std::visit(Pusher{lua}, value);
}

void LuaStack::PushAll(lua_State* lua, const std::vector<ScriptValue>& values) {
    for (const ScriptValue& value : values) {
        Push(lua, value);
    }
}

void LuaStack::PushNative(lua_State* lua, Script::Native function) {
    MakeRoom(lua);
    PushBoxed(lua, std::move(function), NativeKind);
    // The closure keeps the boxed function as its upvalue, so both are collected together.
    lua_pushcclosure(lua, &CallNative, 1);
}

ScriptValue LuaStack::Read(lua_State* lua, int index, bool withTables) {
    MakeRoom(lua);
    switch (lua_type(lua, index)) {
    case LUA_TBOOLEAN:
        return Value(lua_toboolean(lua, index) != 0);
    case LUA_TNUMBER:
        // Integers and floats stay apart: 3 becomes an std::int64_t and 3.0 a double.
        return lua_isinteger(lua, index) != 0 ? Value(std::int64_t{lua_tointeger(lua, index)})
                                              : Value(lua_tonumber(lua, index));
    case LUA_TSTRING:
        // The length is passed along so that text with zero bytes is not cut short.
        return Value(std::string(lua_tostring(lua, index), lua_rawlen(lua, index)));
    case LUA_TFUNCTION:
        // LuaSlot takes the top of the stack, so it gets a copy and the original stays in place.
        lua_pushvalue(lua, index);
        return ScriptFunction(std::make_shared<LuaSlot>(lua));
    case LUA_TTABLE:
        return withTables ? ReadTable(lua, lua_absindex(lua, index)) : ScriptValue();
    case LUA_TUSERDATA:
        return ReadBoxed(lua, index);
    default:
        return {};
    }
}

// Expects one value on top, the result or the error, and pops it either way. A call that gave nil
// still returns a filled optional; only a failure returns an empty one.
std::optional<ScriptValue> LuaStack::TakeResult(lua_State* lua, int status) {
    std::optional<ScriptValue> result;
    if (status == LUA_OK) {
        result = Read(lua, -1);
    } else {
        Log::Error("a script failed: {}", lua_isstring(lua, -1) != 0 ? lua_tostring(lua, -1) : "without a message");
    }
    lua_pop(lua, 1);
    return result;
}
