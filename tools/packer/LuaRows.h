#pragma once

#include <string_view>

struct lua_State;

namespace google::protobuf {
class Message;
}

/// Adds the rows of the Lua list at a stack index to a table. An unknown column or a value of the wrong kind throws
/// ContentError, which names `where`, the table, the row and the column.
void ReadLuaRows(lua_State* lua, int index, google::protobuf::Message& table, std::string_view where);
