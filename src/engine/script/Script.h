#pragma once

#include "engine/script/ScriptValue.h"

#include <functional>
#include <map>

struct lua_State;

/// A Lua 5.3 state whose scripts reach nodes, and the reflected fields and actions of components. They load as text
/// only, and have no files, processes, debugger or native libraries. See docs/scripts.md.
class Script {
public:
    using Native = std::function<ScriptValue(ScriptArguments)>;

    /// A variable of the game's, as scripts read and write it.
    struct Slot {
        std::function<ScriptValue()> Get;
        std::function<void(const ScriptValue&)> Set;
    };

    Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    /// Runs the text at once, and gives what it returns. An error is logged under `name`, and gives nothing.
    std::optional<ScriptValue> Run(std::string_view text, std::string_view name);

    /// These add `table.name` to the scripts' globals.
    void Define(const std::string& table, const std::string& name, Native function);
    void DefineSlot(const std::string& table, const std::string& name, Slot slot);

    /// Collects a little garbage.
    void Tick();

    /// Gives `require` the text of a module.
    std::function<std::optional<std::string>(std::string_view name)> FindModule;

private:
    void OpenLibraries();
    void PushTable(const std::string& table);
    Slot& SlotOf(const std::string& table, const std::string& name);

    std::map<std::pair<std::string, std::string>, Slot> slots;
    /// Last, so that the finalisers which run when it closes still find the rest.
    std::shared_ptr<lua_State> state;
};
