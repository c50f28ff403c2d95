/*
 * Opens the library at the first lookup and keeps the handle for later ones, with Require adding
 * the second spelling and the exception for a missing function.
 */
#include "platform/native/NativeLibrary.h"

#include "engine/core/files/Files.h"
#include "engine/os/SharedLibrary.h"

#include <fmt/format.h>

#include <memory>

void* NativeLibrary::Require(const char* entryPoint) {
    // With the suffix "A", "Login" is tried first and then "LoginA".
    for (const char* suffix : {"", otherSuffix}) {
        if (void* address = Find(std::string(entryPoint) + suffix)) {
            return address;
        }
    }
    throw NativeError(fmt::format("Unable to find an entry point named '{}' in '{}'.", entryPoint, name));
}

void* NativeLibrary::Find(const std::string& entryPoint) {
    if (library == nullptr) {
        const std::string file = fmt::format("lib{}.so", name);
        const std::filesystem::path beside = Files::ProgramFolder() / file;
        auto opened = std::make_unique<SharedLibrary>(Files::Exists(beside) ? beside.string() : file);
        // Thrown before the handle is stored, so the next lookup tries to open the library again.
        if (!opened->IsLoaded()) {
            throw NativeError(fmt::format("Unable to load DLL '{}': The specified module could not be found.", name));
        }
        library = opened.release();
    }
    return library->Find<void>(entryPoint.c_str());
}
