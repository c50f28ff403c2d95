#include "engine/core/Log.h"
#include "tests/support/ExpectedError.h"

#include <cstdlib>
#include <gmock/gmock.h>

// The sanitizers' defaults, so that a test behaves alike under ctest and by hand.
extern "C" const char* __asan_default_options() {
    return "handle_abort=1:malloc_context_size=12:quarantine_size_mb=64";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Tests run side by side, so one of them should not take every core for drawing.
    setenv("LP_NUM_THREADS", "2", 0);
    testing::InitGoogleMock(&argc, argv);
    Log::SetLevel(LogLevel::Warning);
    Log::Observe([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            ExpectedError::Report(line);
        }
    });
    return RUN_ALL_TESTS();
}
