/*
 * Runs scripts in a Lua state and gives them global tables of native functions and slots. The
 * constructor opens the libraries, defines `Host`, runs the prelude and then binds the scene.
 * Functions from Define are stored in their table directly, while slots stay in a C++ map that the
 * table's metatable consults for names it lacks.
 */
#include "engine/script/Script.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/script/LuaStack.h"
#include "engine/script/SceneBindings.h"

namespace {

// There is no io, os, package or debug here, so scripts do not have them.
constexpr luaL_Reg SafeLibraries[] = {
    {"_G", luaopen_base},
    {LUA_COLIBNAME, luaopen_coroutine},
    {LUA_TABLIBNAME, luaopen_table},
    {LUA_STRLIBNAME, luaopen_string},
    {LUA_MATHLIBNAME, luaopen_math},
    {LUA_UTF8LIBNAME, luaopen_utf8},
};

/// Takes away what reads files or compiled code, and puts the game's own `print` and `require` in place.
constexpr std::string_view Prelude = R"(
    local host, load = Host, load
    Host, dofile, loadfile, string.dump = nil

    function _G.load(chunk, name, _, ...)
        return load(chunk, name, "t", ...)
    end

    function print(...)
        local words = table.pack(...)
        for i = 1, words.n do
            words[i] = tostring(words[i])
        end
        host.Log(table.concat(words, " "))
    end

    local modules = {}
    function require(name)
        if modules[name] == nil then
            local text = host.FindModule(name) or error("module '" .. name .. "' not found", 2)
            local result = assert(load(text, "=" .. name, "t"))(name)
            modules[name] = result == nil or result
        end
        return modules[name]
    end
)";

} // namespace

Script::Script() : state(LuaStack::Open()) {
    OpenLibraries();
    BindScene(*this, state.get());
}

void Script::OpenLibraries() {
    for (const luaL_Reg& library : SafeLibraries) {
        // Sets the global and also leaves the library on the stack, hence the pop.
        luaL_requiref(state.get(), library.name, library.func, 1);
        lua_pop(state.get(), 1);
    }
    Define("Host", "Log", [](ScriptArguments arguments) {
        Log::Info("script: {}", arguments.Text(0));
        return ScriptValue();
    });
    Define("Host", "FindModule", [this](ScriptArguments arguments) {
        // The member is read at each call, so it may be set after construction. Left empty, it
        // makes every module count as not found.
        const auto text = FindModule ? FindModule(arguments.Text(0)) : std::nullopt;
        return text ? Value(*text) : Value();
    });
    // Must follow the two definitions above: the prelude keeps `Host` in a local and clears the
    // global.
    Run(Prelude, "prelude");
}

// The "=" makes Lua show the name unchanged in messages, and "t" refuses compiled chunks. A text
// that does not compile leaves its message on the stack, just as a failed call does, so TakeResult
// handles both.
std::optional<ScriptValue> Script::Run(std::string_view text, std::string_view name) {
    lua_State* lua = state.get();
    const int status = luaL_loadbufferx(lua, text.data(), text.size(), fmt::format("={}", name).c_str(), "t");
    return LuaStack::TakeResult(lua, status == LUA_OK ? lua_pcall(lua, 0, 1, 0) : status);
}

void Script::Tick() {
    // Under protection, because collecting runs the scripts' finalisers.
    lua_pushcfunction(state.get(), [](lua_State* lua) {
        lua_gc(lua, LUA_GCSTEP, 1);
        return 0;
    });
    // The function returns nothing, but asking for one result makes Lua add the nil that
    // TakeResult pops.
    LuaStack::TakeResult(state.get(), lua_pcall(state.get(), 0, 1, 0));
}

void Script::Define(const std::string& table, const std::string& name, Native function) {
    PushTable(table);
    lua_pushstring(state.get(), name.c_str());
    LuaStack::PushNative(state.get(), std::move(function));
    // A raw write, because `__newindex` would look for a slot of this name and throw.
    lua_rawset(state.get(), -3);
    lua_pop(state.get(), 1);
}

void Script::DefineSlot(const std::string& table, const std::string& name, Slot slot) {
    slots[{table, name}] = std::move(slot);
    // Only makes sure that the table exists; the slot itself is found through the map.
    PushTable(table);
    lua_pop(state.get(), 1);
}

// Leaves the table on top for the caller to pop. A new one gets a metatable whose closures copy
// the table's name, as they outlive this call.
void Script::PushTable(const std::string& table) {
    lua_State* lua = state.get();
    if (lua_getglobal(lua, table.c_str()) == LUA_TTABLE) {
        return;
    }
    lua_pop(lua, 1);
    lua_newtable(lua);
    lua_newtable(lua);
    LuaStack::PushNative(lua, [=, this](ScriptArguments access) { return SlotOf(table, access.Text(1)).Get(); });
    lua_setfield(lua, -2, "__index");
    LuaStack::PushNative(lua, [=, this](ScriptArguments access) {
        SlotOf(table, access.Text(1)).Set(access.At(2));
        return ScriptValue();
    });
    lua_setfield(lua, -2, "__newindex");
    lua_setmetatable(lua, -2);
    // lua_setglobal pops one reference, and the other stays for the caller.
    lua_pushvalue(lua, -1);
    lua_setglobal(lua, table.c_str());
}

Script::Slot& Script::SlotOf(const std::string& table, const std::string& name) {
    const auto found = slots.find({table, name});
    if (found == slots.end()) {
        // Reaches the script as an error, so a misspelt name does not pass for nil.
        throw FormatError(fmt::format("{} has no member '{}'", table, name));
    }
    return found->second;
}
