#pragma once

#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <string_view>

enum class LogLevel { Debug, Info, Warning, Error };

/// The program's diagnostic lines. Any thread may write. An error means a fault of ours, and fails a test.
class Log {
public:
    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Debug, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    static void Write(LogLevel level, std::string_view line);

    /// Lines below this level are not printed. Info at first.
    static void SetLevel(LogLevel level);

    /// Shows every line, of any level, to one observer, on the writer's thread. Replaces the previous observer.
    static void Observe(std::function<void(LogLevel, std::string_view)> observer);

private:
    static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
};
