#include "app/scripts/LuaPatch.h"

#include "engine/core/Log.h"

namespace {

std::optional<Value> AsResult(const std::optional<ScriptValue>& result) {
    const Value* plain = result ? std::get_if<Value>(&*result) : nullptr;
    if (result && plain == nullptr) {
        Log::Error("a patch must return nothing, a boolean, a number or a text");
    }
    return plain != nullptr ? std::optional(*plain) : std::nullopt;
}

} // namespace

LuaPatch::LuaPatch(const ScriptValue& returned) {
    const auto* table = std::get_if<ScriptTable>(&returned);
    if (table == nullptr) {
        Log::Error("the patch file must return a table of functions");
        return;
    }
    for (const auto& [operation, value] : table->Fields) {
        if (const auto* function = std::get_if<ScriptFunction>(&value)) {
            functions[operation] = *function;
        }
    }
    Log::Info("The patch replaces {} operations", functions.size());
}

std::optional<Value> LuaPatch::Run(const std::string& operation, const std::vector<Value>& arguments) {
    return AsResult(functions.at(operation)({arguments.begin(), arguments.end()}));
}

Task<std::optional<Value>> LuaPatch::RunTask(std::string operation, std::vector<Value> arguments) {
    co_return AsResult(co_await functions.at(operation).AsTask({arguments.begin(), arguments.end()}));
}
