/*
 * Copies a Lua list of rows into the `records` of a protobuf table, matching columns by name
 * through reflection. ReadLuaRows walks the list, ReadRow the cells of a row, ReadCell finds the
 * column and ReadValue picks the setter by its type. The value readers throw FormatError without a
 * place; ReadRow catches it and rethrows ContentError with the row and column.
 */
#include "tools/packer/LuaRows.h"

#include "engine/core/Errors.h"

#include <cmath>
#include <fmt/format.h>
#include <google/protobuf/message.h>
#include <lua.hpp>
#include <utility>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Each function here reads the value on top of the stack and leaves it there.

namespace {

[[noreturn]] void ThrowExpected(lua_State* lua, std::string_view kind) {
    throw FormatError(fmt::format("expected {}, not {}", kind, luaL_tolstring(lua, -1, nullptr)));
}

template <class Integer>
Integer ReadWhole(lua_State* lua) {
    int isWhole = 0;
    const lua_Integer value = lua_tointegerx(lua, -1, &isWhole);
    // lua_tointegerx also converts texts, so the type is tested as well: "12" is refused. 3.0
    // passes as 3, 3.5 does not, and 3000000000 is out of range for an int32 column.
    if (lua_type(lua, -1) != LUA_TNUMBER || !isWhole || !std::in_range<Integer>(value)) {
        ThrowExpected(lua, "a whole number");
    }
    return static_cast<Integer>(value);
}

float ReadFloat(lua_State* lua) {
    if (lua_type(lua, -1) != LUA_TNUMBER || !std::isfinite(lua_tonumber(lua, -1))) {
        ThrowExpected(lua, "a number");
    }
    return static_cast<float>(lua_tonumber(lua, -1));
}

std::string ReadText(lua_State* lua) {
    // lua_tostring would turn a number into a text in place, so numbers are refused before it is
    // called.
    if (lua_type(lua, -1) != LUA_TSTRING) {
        ThrowExpected(lua, "a text");
    }
    return lua_tostring(lua, -1);
}

/// Sets a plain column, or appends to a list.
void ReadValue(lua_State* lua, Message& row, const FieldDescriptor* column) {
    using Cells = google::protobuf::Reflection;
    const Cells& cells = *row.GetReflection();
    const bool isList = column->is_repeated();
    switch (column->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        (cells.*(isList ? &Cells::AddInt32 : &Cells::SetInt32))(&row, column, ReadWhole<std::int32_t>(lua));
        break;
    case FieldDescriptor::CPPTYPE_INT64:
        cells.SetInt64(&row, column, ReadWhole<std::int64_t>(lua));
        break;
    case FieldDescriptor::CPPTYPE_FLOAT:
        (cells.*(isList ? &Cells::AddFloat : &Cells::SetFloat))(&row, column, ReadFloat(lua));
        break;
    default:
        (cells.*(isList ? &Cells::AddString : &Cells::SetString))(&row, column, ReadText(lua));
    }
}

void ReadCell(lua_State* lua, Message& row, const std::string& name) {
    const FieldDescriptor* column = row.GetDescriptor()->FindFieldByName(name);
    if (!column) {
        throw FormatError("there is no such column");
    }
    if (!column->is_repeated()) {
        ReadValue(lua, row, column);
        return;
    }
    if (!lua_istable(lua, -1)) {
        ThrowExpected(lua, "a list");
    }
    for (lua_Integer entry = 1; entry <= luaL_len(lua, -1); ++entry) {
        lua_geti(lua, -1, entry);
        ReadValue(lua, row, column);
        lua_pop(lua, 1);
    }
}

void ReadRow(lua_State* lua, Message& row, const std::string& where) {
    if (!lua_istable(lua, -1)) {
        throw ContentError(where, "expected a row");
    }
    // lua_next needs the previous key on top, so each turn pops the value alone.
    for (lua_pushnil(lua); lua_next(lua, -2) != 0; lua_pop(lua, 1)) {
        // This pushes a separate text and leaves the key unchanged; converting a numeric key in
        // place would confuse lua_next.
        const std::string name = luaL_tolstring(lua, -2, nullptr);
        lua_pop(lua, 1);
        try {
            ReadCell(lua, row, name);
        } catch (const FormatError& error) {
            throw ContentError(fmt::format("{}, column {}", where, name), error.what());
        }
    }
}

} // namespace

void ReadLuaRows(lua_State* lua, int index, Message& table, std::string_view where) {
    const auto* type = table.GetDescriptor();
    for (lua_Integer place = 1; place <= luaL_len(lua, index); ++place) {
        // The row joins the table before it is read, so after an error the table keeps the earlier
        // rows and part of this one.
        Message* row = table.GetReflection()->AddMessage(&table, type->FindFieldByName("records"));
        lua_geti(lua, index, place);
        ReadRow(lua, *row, fmt::format("{}: table {}, row at place {}", where, type->name(), place));
        lua_pop(lua, 1);
    }
}
