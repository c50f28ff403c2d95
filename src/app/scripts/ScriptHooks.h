#pragma once

#include "engine/script/Script.h"

#include <set>

/// The downloaded scripts and the hot-fix patch, and the Lua state that they run in. See docs/scripts.md.
/// A file runs only with a signature that `GameConfig::ScriptPublicKey` verifies, and is read anew each time.
class ScriptHooks {
public:
    static constexpr const char* PatchFile = "patch.lua";

    ScriptHooks();
    ~ScriptHooks();

    /// Runs "lua/<name>.lua" of the update folder, if there is such a file.
    void Run(std::string_view name);
    void LoadPatch();
    void Tick() { lua.Tick(); }

private:
    void ExposeResources();

    Script lua;
    /// A script that loads the resource which it is named after gets the built-in one.
    std::set<std::string, std::less<>> running;
};
