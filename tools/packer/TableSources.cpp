/*
 * Builds the packer's tables by running Lua sources and then reading text files. ReadTableSources
 * owns a Declarations, which the functions exposed to Lua reach through a pointer and fill as the
 * sources run. Texts from Lua and from the text files go into one catalogue, which becomes the
 * language table after both have been read. The version is stamped on the tables last, so it does
 * not matter which source declares it.
 */
#include "tools/packer/TableSources.h"

#include "engine/core/Errors.h"
#include "engine/core/files/Files.h"
#include "engine/core/strings/Strings.h"
#include "tools/packer/LuaRows.h"
#include "tools/packer/TextCatalog.h"

#include <algorithm>
#include <fmt/format.h>
#include <lua.hpp>
#include <map>

namespace fs = std::filesystem;
using google::protobuf::Message;

namespace {

/// What the sources have declared so far.
struct Declarations {
    std::map<std::string, std::unique_ptr<Message>> Tables;
    TextCatalog Texts;
    std::int64_t Version = 0;
};

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order, so the paths are sorted to have the sources run in
    // the same order each time.
    std::ranges::sort(files);
    return files;
}

/// The file and line of the source that called us.
std::string CallerPlace(lua_State* lua) {
    // Level 0 is the C function itself, level 1 the Lua code that called it. Lua puts an @ before
    // the name of a source file, which the + 1 below skips.
    lua_Debug caller{};
    lua_getstack(lua, 1, &caller);
    lua_getinfo(lua, "Sl", &caller);
    return fmt::format("{}:{}", caller.source + 1, caller.currentline);
}

void DeclareTable(lua_State* lua, Declarations& declared) {
    const std::string name = luaL_checkstring(lua, 1);
    luaL_checktype(lua, 2, LUA_TTABLE);
    const auto position = TableSchema::PositionOf(name);
    if (!position || declared.Tables.contains(name)) {
        throw ContentError(CallerPlace(lua), name + (position ? " is declared twice" : " is no table"));
    }
    auto table = TableSchema::CreateEmpty(*position);
    ReadLuaRows(lua, 2, *table, CallerPlace(lua));
    declared.Tables[name] = std::move(table);
}

void DeclareText(lua_State* lua, Declarations& declared) {
    declared.Texts.Add(luaL_checkstring(lua, 1), luaL_checkstring(lua, 2), CallerPlace(lua));
}

void DeclareVersion(lua_State* lua, Declarations& declared) {
    // A later call replaces the number of an earlier one, and without a call it stays 0.
    declared.Version = luaL_checkinteger(lua, 1);
}

/// Makes a function callable from the sources. Its exceptions become Lua's errors, which would else lose their text.
template <auto Declare>
void Expose(lua_State* lua, const char* name, Declarations& declared) {
    // The lambda captures nothing, or it could not convert to a lua_CFunction. It finds the
    // Declarations in its upvalue instead, so they must outlive the calls.
    const lua_CFunction call = [](lua_State* state) {
        try {
            Declare(state, *static_cast<Declarations*>(lua_touserdata(state, lua_upvalueindex(1))));
            return 0;
        } catch (const std::exception& error) {
            lua_pushstring(state, error.what());
        }
        // lua_error does not return, so it is called after the catch block has ended and the
        // exception is released.
        return lua_error(state);
    };
    lua_pushlightuserdata(lua, &declared);
    lua_pushcclosure(lua, call, 1);
    lua_setglobal(lua, name);
}

void CallOrThrow(lua_State* lua, int arguments) {
    if (lua_pcall(lua, arguments, 0, 0) != LUA_OK) {
        // A Lua error value need not be a string, and luaL_tolstring turns other values into text
        // too.
        throw FormatError(luaL_tolstring(lua, -1, nullptr));
    }
}

/// A misspelt name would else be nil, and leave its column silently at 0.
void ForbidUnknownNames(lua_State* lua) {
    // Level 2 blames the line that read the name, not this handler. Assigning new globals still
    // works, as only __index is set.
    luaL_loadstring(lua, R"(setmetatable(_G, { __index = function(_, name) error("unknown name " .. name, 2) end }))");
    CallOrThrow(lua, 0);
}

void RunSources(const fs::path& folder, Declarations& declared) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    luaL_openlibs(lua);
    Expose<DeclareTable>(lua, "Table", declared);
    Expose<DeclareText>(lua, "Text", declared);
    Expose<DeclareVersion>(lua, "Version", declared);
    ForbidUnknownNames(lua);
    lua_getglobal(lua, "package");
    lua_pushstring(lua, (folder / "?.lua").c_str());
    lua_setfield(lua, -2, "path");

    // Loaded as modules, so that one that another has required does not run twice.
    for (const fs::path& file : FilesUnder(folder, ".lua")) {
        // A file units/ships.lua below the folder becomes the module units.ships, which require
        // maps back to that path.
        const std::string module = ReplaceAll(file.lexically_relative(folder).replace_extension().string(), "/", ".");
        lua_getglobal(lua, "require");
        lua_pushstring(lua, module.c_str());
        CallOrThrow(lua, 1);
    }
}

} // namespace

Tables ReadTableSources(const fs::path& contentFolder) {
    Declarations declared;
    RunSources(contentFolder / "tables", declared);
    for (const fs::path& file : FilesUnder(contentFolder / "texts", ".txt")) {
        const auto contents = Files::Read(file);
        if (!contents) {
            throw ContentError(file.string(), "cannot be read");
        }
        declared.Texts.AddFile(file.string(), *contents);
    }
    declared.Tables["languages_Chinese"] = declared.Texts.ToTable();

    Tables tables;
    for (auto& [name, table] : declared.Tables) {
        const auto* version = table->GetDescriptor()->FindFieldByName("version");
        // Relies on the message of each table having an int64 field named version.
        table->GetReflection()->SetInt64(table.get(), version, declared.Version);
        tables.Put(std::move(table));
    }
    return tables;
}
