#pragma once

#include <stdexcept>
#include <string>

class SharedLibrary;

/// A native library, or one of its entry points, cannot be found.
class NativeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A library of the platform, known by its module name: "Murrel" is libMurrel.so beside the program, or else in the
/// system's folders. It is opened at first use and never closed.
class NativeLibrary {
public:
    /// An entry point that is missing under its own name is looked for once more with `otherSuffix` appended.
    constexpr explicit NativeLibrary(const char* name, const char* otherSuffix = "")
        : name(name), otherSuffix(otherSuffix) {}

    /// Throws NativeError.
    void* Require(const char* entryPoint);

    /// Null if the library lacks it. Throws NativeError if the library itself is missing.
    void* Find(const std::string& entryPoint);

private:
    const char* name;
    const char* otherSuffix;
    SharedLibrary* library = nullptr;
};
