#include "net/Hotfix.h"

#include "engine/core/Errors.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/TextForm.h"
#include "protocol/MessageValues.h"

#include <google/protobuf/util/json_util.h>

namespace {

std::shared_ptr<Hotfix::Runtime> runtime;

std::optional<PatchResult> AsResult(std::optional<Value> value) {
    return value ? std::optional(PatchResult(std::move(*value))) : std::nullopt;
}

} // namespace

bool PatchResult::AsFlag() const {
    return TextForm<bool>::Read(ToText(value));
}

int64_t PatchResult::AsNumber() const {
    return Parse<int64_t>(ToText(value));
}

void PatchResult::Fill(google::protobuf::Message& message) const {
    if (!google::protobuf::util::JsonStringToMessage(ToText(value), &message).ok()) {
        throw FormatError("a patch's result is not the JSON of a " + message.GetTypeName());
    }
}

Task<std::optional<Value>> Hotfix::Runtime::RunTask(std::string operation, std::vector<Value> arguments) {
    co_return Run(operation, arguments);
}

void Hotfix::Install(std::shared_ptr<Runtime> value) {
    runtime = std::move(value);
    installed = runtime != nullptr;
}

bool Hotfix::Ask(const char* operation) {
    return runtime->Replaces(operation);
}

std::optional<PatchResult> Hotfix::RunWith(const char* operation, const std::vector<Value>& arguments) {
    const std::shared_ptr<Runtime> held = runtime;
    return AsResult(held->Run(operation, arguments));
}

Task<std::optional<PatchResult>> Hotfix::RunTaskWith(const char* operation, std::vector<Value> arguments) {
    const std::shared_ptr<Runtime> held = runtime;
    co_return AsResult(co_await held->RunTask(operation, std::move(arguments)));
}

std::string Hotfix::Json(const google::protobuf::Message& message) {
    return MessageText(message);
}
