#pragma once

#include <string>

/// A native library, loaded at run time and for as long as this object lives.
class SharedLibrary {
public:
    /// By path, or by file name from the system's folders.
    explicit SharedLibrary(const std::string& file);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool IsLoaded() const { return handle != nullptr; }

    /// Why it is not loaded.
    const std::string& Problem() const { return problem; }

    /// `Find<int(const char*)>("name")`; null if the library or the function is missing.
    template <class Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(FindAddress(name));
    }

private:
    void* FindAddress(const char* name) const;

    void* handle = nullptr;
    std::string problem;
};
