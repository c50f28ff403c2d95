#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class Object;

/// A null Ref or Shared was dereferenced.
class NullError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A text or a file does not hold what it should.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A fault in a content file. Its message already names the file and the line.
class ContentError : public FormatError {
public:
    ContentError(std::string_view where, std::string_view problem);
};

/// The type's name as it is written in the source, from the compiler's mangled one.
std::string ReadableName(const char* mangledName);

[[noreturn]] void ThrowNull(const char* mangledHandleType);

/// Logs the exception being handled as an error of one unit of work, such as a hook or a task.
void ReportFailure(const Object* owner, std::string_view unit);

/// Runs one unit of work so that a throw ends only that unit. Returns whether it ran to its end.
template <class Work>
bool Contain(const Object* owner, std::string_view unit, Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        ReportFailure(owner, unit);
        return false;
    }
}
