/*
 * Writes the cause of a terminating exception to a text file just before the process ends. A
 * terminate handler does this, with the application id and the debug flag that earlier calls have
 * left in the variables here.
 */
#include "platform/local/KestrinAgent.h"

#include "engine/core/Log.h"
#include "engine/core/files/Files.h"
#include "engine/core/time/DateTime.h"
#include "engine/os/Device.h"

namespace {

std::string applicationId;
bool isDebugging = false;
std::terminate_handler earlierHandler = nullptr;

std::string Cause() {
    // Rethrowing with no current exception would call terminate again, so that case is answered
    // first.
    if (!std::current_exception()) {
        return "the program was terminated";
    }
    try {
        throw;
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
}

void ReportAndEnd() {
    const std::string when = DateTime::Now().Local().Format("yyyy-MM-dd HH:mm:ss");
    const std::string report = fmt::format("{} application {}: {}\n", when, applicationId, Cause());
    Files::Write(Device::DataFolder() / "crash.txt", report);
    if (isDebugging) {
        Log::Info("{}", report);
    }
    earlierHandler();
}

} // namespace

void KestrinAgent::InitWithAppId(const std::string& appId) {
    applicationId = appId;
}

void KestrinAgent::SetDebugMode(bool enabled) {
    isDebugging = enabled;
}

void KestrinAgent::EnableExceptionHandler() {
    // A second installation would return ReportAndEnd as its own predecessor, and it would then
    // call itself without end.
    if (earlierHandler == nullptr) {
        earlierHandler = std::set_terminate(&ReportAndEnd);
    }
}
