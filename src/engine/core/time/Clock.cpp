/*
 * Time comes from the system until MakeVirtual switches every reader to the four atomics here. The
 * virtual date is a start date plus the microseconds advanced, so Advance moves both the date and
 * the monotonic seconds, while SetDate moves the date alone.
 */
#include "engine/core/time/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace {

const auto ProcessStart = std::chrono::steady_clock::now();

std::atomic<bool> isVirtual = false;
std::atomic<std::int64_t> virtualMicroseconds = 0;
std::atomic<std::int64_t> virtualStartDate = 0;
std::atomic<int> virtualOffset = 0;

} // namespace

double Clock::Monotonic() {
    if (isVirtual) {
        return static_cast<double>(virtualMicroseconds) / 1e6;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - ProcessStart).count();
}

std::int64_t Clock::UnixMilliseconds() {
    if (isVirtual) {
        return virtualStartDate + virtualMicroseconds / 1000;
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

int Clock::UtcOffset() {
    if (isVirtual) {
        return virtualOffset;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

void Clock::MakeVirtual(std::int64_t unixMilliseconds, int utcOffset) {
    isVirtual = true;
    // As in a process that has just begun: whatever ran before leaves no seconds behind for timers and countdowns
    // to be rounded against.
    virtualMicroseconds = 0;
    virtualOffset = utcOffset;
    // Comes after the microseconds are zeroed, because SetDate subtracts them from the date it
    // stores.
    SetDate(unixMilliseconds);
}

void Clock::Advance(double seconds) {
    virtualMicroseconds += std::llround(seconds * 1e6);
}

void Clock::SetDate(std::int64_t unixMilliseconds) {
    // Takes off what UnixMilliseconds adds back: after Advance(5), a date of 100000 is stored as
    // 95000 and still reads as 100000.
    virtualStartDate = unixMilliseconds - virtualMicroseconds / 1000;
}
