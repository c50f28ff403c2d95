#pragma once

#include "engine/core/Shared.h"
#include "engine/core/tasks/Task.h"
#include "engine/scene/Value.h"

#include <google/protobuf/message.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// What a patch gave back, to be read as the result of the operation that it replaces.
class PatchResult {
public:
    explicit PatchResult(Value value) : value(std::move(value)) {}

    /// Throws FormatError if the value is not of that kind.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, bool>) {
            return AsFlag();
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<T>(AsNumber());
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ToText(value);
        } else if constexpr (std::is_base_of_v<google::protobuf::Message, T>) {
            T message;
            Fill(message);
            return message;
        } else if constexpr (!std::is_void_v<T>) {
            using Message = std::remove_reference_t<decltype(*T())>;
            return std::holds_alternative<std::monostate>(value) ? T() : MakeShared<Message>(As<Message>());
        }
    }

private:
    bool AsFlag() const;
    int64_t AsNumber() const;
    void Fill(google::protobuf::Message& message) const;

    Value value;
};

/// Lets a downloaded patch stand in for an operation that opens with one of the two macros below.
/// Operations go by their qualified name, such as "MainClient::Rename". Enumerations travel as numbers, and messages
/// as JSON text.
class Hotfix {
public:
    /// Runs patches. A run gives nothing if the patch has failed, and the operation's own code then goes on.
    class Runtime {
    public:
        virtual ~Runtime() = default;
        virtual bool Replaces(std::string_view operation) const = 0;
        virtual std::optional<Value> Run(const std::string& operation, const std::vector<Value>& arguments) = 0;

        /// For an operation that is a task. A runtime whose patches can wait overrides it.
        virtual Task<std::optional<Value>> RunTask(std::string operation, std::vector<Value> arguments);
    };

    /// Null takes all patches away. Runs that are under way keep their runtime.
    static void Install(std::shared_ptr<Runtime> value);

    static bool Replaces(const char* operation) { return installed && Ask(operation); }

    template <class... Args>
    static std::optional<PatchResult> Run(const char* operation, const Args&... arguments) {
        return RunWith(operation, {ToValue(arguments)...});
    }

    template <class... Args>
    static Task<std::optional<PatchResult>> RunTask(const char* operation, const Args&... arguments) {
        return RunTaskWith(operation, {ToValue(arguments)...});
    }

    /// Only names the result type of a task.
    template <class T>
    static T ResultOf(Task<T>);

private:
    static bool Ask(const char* operation);
    static std::optional<PatchResult> RunWith(const char* operation, const std::vector<Value>& arguments);
    static Task<std::optional<PatchResult>> RunTaskWith(const char* operation, std::vector<Value> arguments);
    static std::string Json(const google::protobuf::Message& message);

    template <class T>
    static Value ToValue(const T& argument) {
        if constexpr (std::is_same_v<T, bool>) {
            return argument;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<int64_t>(argument);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<double>(argument);
        } else if constexpr (std::is_constructible_v<std::string, T>) {
            return std::string(argument);
        } else if constexpr (std::is_base_of_v<google::protobuf::Message, T>) {
            return Json(argument);
        } else {
            std::string items;
            for (const google::protobuf::Message& item : argument) {
                items += (items.empty() ? "" : ",") + Json(item);
            }
            return "[" + items + "]";
        }
    }

    static inline bool installed = false;
};

/// Opens an operation that is a task: `PATCH_POINT(MainClient::Rename, name, region);`
#define PATCH_POINT(Operation, ...)                                                                                    \
    if (Hotfix::Replaces(#Operation))                                                                                  \
        if (const auto patched = co_await Hotfix::RunTask(#Operation __VA_OPT__(, ) __VA_ARGS__))                      \
    co_return patched->As<decltype(Hotfix::ResultOf(Operation(__VA_ARGS__)))>()

/// Opens an operation that is a plain function.
#define PATCH_POINT_CALL(Operation, ...)                                                                               \
    if (Hotfix::Replaces(#Operation))                                                                                  \
        if (const auto patched = Hotfix::Run(#Operation __VA_OPT__(, ) __VA_ARGS__))                                   \
    return patched->As<decltype(Operation(__VA_ARGS__))>()
