/*
 * Sends each line to the logger, then to the observer, and errors also to the watcher, all under
 * one lock and on the caller's thread. The level set by SetLevel limits just the printing.
 */
#include "engine/core/Log.h"

#include "engine/core/ErrorWatch.h"

#include <array>
#include <mutex>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace {

constexpr const char* LinePattern = "%H:%M:%S.%e %^%-7l%$ %v";

struct Output {
    Output() { logger.set_pattern(LinePattern); }

    // Recursive, so that an observer or watcher may itself log without locking up its own thread.
    std::recursive_mutex mutex;
    // This kind of sink does no locking of its own and relies on the mutex above.
    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(LogLevel, std::string_view)> observer;
    void (*errorWatcher)(std::string_view) = nullptr;
};

// Never destroyed, so that the destructors of other statics can still log.
Output& TheOutput() {
    static Output* const output = new Output;
    return *output;
}

spdlog::level::level_enum Translate(LogLevel level) {
    // Indexed by the value of LogLevel, so the order must match that enum.
    constexpr std::array Levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return Levels.at(static_cast<std::size_t>(level));
}

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    // Passed as plain text, not as a format, so braces in the line are printed as they are.
    output.logger.log(Translate(level), spdlog::string_view_t(line.data(), line.size()));
    if (output.observer) {
        output.observer(level, line);
    }
    if (level == LogLevel::Error && output.errorWatcher != nullptr) {
        output.errorWatcher(line);
    }
}

void ErrorWatch::Set(void (*watcher)(std::string_view)) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().errorWatcher = watcher;
}

void Log::SetLevel(LogLevel level) {
    TheOutput().logger.set_level(Translate(level));
}

void Log::Observe(std::function<void(LogLevel, std::string_view)> observer) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.observer = std::move(observer);
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}
