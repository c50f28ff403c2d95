#pragma once

class Script;
struct lua_State;

/// Gives scripts the members of nodes and components, and the global `Scene`.
void BindScene(Script& script, lua_State* lua);
