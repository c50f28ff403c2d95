/*
 * Turns exceptions and mangled type names into readable text for error messages and the log.
 */
#include "engine/core/Errors.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace {

std::string CurrentExceptionText() {
    // Rethrowing is how the type of the current exception is found. It needs an exception in
    // flight: called outside a catch block, this would end the program.
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

ContentError::ContentError(std::string_view where, std::string_view problem)
    : FormatError(fmt::format("{}: {}", where, problem)) {}

std::string ReadableName(const char* mangledName) {
    // The demangler allocates its result with malloc, so it must go back through free. It gives
    // null for a name it cannot read, which is then returned unchanged.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangledName, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : mangledName;
}

void ThrowNull(const char* mangledHandleType) {
    throw NullError(fmt::format("{} is null", ReadableName(mangledHandleType)));
}

void ReportFailure(const Object* owner, std::string_view unit) {
    Log::Error("{} of {} failed: {}", unit, owner != nullptr ? owner->Label() : "the engine", CurrentExceptionText());
}
