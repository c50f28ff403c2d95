// What the game reports to the platform's services. It stays on the device, in a file for the latest run.

#include "platform/local/nerio/Adapter.h"

#include <mutex>

namespace {

constexpr size_t MaxReportBytes = 64 << 10;

/// The game's errors are reported from whichever thread logs them.
void Record(const std::string& line) {
    static std::mutex mutex;
    static auto* const lines = new std::string;
    const std::lock_guard lock(mutex);
    if (const Path& folder = Adapter::Instance().DeviceFolder; !folder.empty() && lines->size() < MaxReportBytes) {
        *lines += line + "\n";
        Store::Write(folder / "reports.log", *lines);
    }
}

} // namespace

void KestrinLog(eKestrinLogLevel level, NativeText log) {
    Record("log " + std::to_string(level) + ": " + Given(log));
}

void ReportGameData(NativeText name, NativeText jsonData) {
    Record(Given(name) + ": " + Given(jsonData));
}

void ReportSelvan(NativeText serialNumber) {
    Record("operator's message shown: " + Given(serialNumber));
}

void SetPermission(int permissions) {
    Record("permissions: " + std::to_string(permissions));
}
