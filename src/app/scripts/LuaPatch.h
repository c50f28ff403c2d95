#pragma once

#include "engine/script/ScriptValue.h"
#include "net/Hotfix.h"

#include <map>

/// The hot-fix patch: the table that the patch file returns, with a function under the name of each operation that it
/// replaces.
class LuaPatch : public Hotfix::Runtime {
public:
    explicit LuaPatch(const ScriptValue& returned);

    bool Replaces(std::string_view operation) const override { return functions.contains(operation); }
    std::optional<Value> Run(const std::string& operation, const std::vector<Value>& arguments) override;
    Task<std::optional<Value>> RunTask(std::string operation, std::vector<Value> arguments) override;

private:
    std::map<std::string, ScriptFunction, std::less<>> functions;
};
