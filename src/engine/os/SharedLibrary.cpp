/*
 * Wraps dlopen, dlsym and dlclose, so that a failed load leaves a reason and null lookups.
 */
#include "engine/os/SharedLibrary.h"

#include <dlfcn.h>

SharedLibrary::SharedLibrary(const std::string& file) {
    // An empty name would give the program itself.
    if (file.empty()) {
        problem = "the library has no name";
        return;
    }
    // RTLD_NOW makes unresolved functions fail here, not at their first call.
    handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        problem = dlerror();
    }
}

SharedLibrary::~SharedLibrary() {
    if (handle != nullptr) {
        dlclose(handle);
    }
}

void* SharedLibrary::FindAddress(const char* name) const {
    return handle != nullptr ? dlsym(handle, name) : nullptr;
}
