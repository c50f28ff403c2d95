#include "engine/core/Log.h"
#include "tests/support/ExpectedError.h"

#include <cstdlib>
#include <gmock/gmock.h>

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
