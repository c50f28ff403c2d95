#pragma once

#include <string_view>

/// Shows every logged error to a crash reporter, on the thread that logs it.
class ErrorWatch {
public:
    /// Replaces the earlier one; null is none.
    static void Set(void (*watcher)(std::string_view line));
};
