// Linked into every program that runs under a sanitizer.

extern "C" const char* __asan_default_options() {
    return "handle_abort=1:malloc_context_size=12:quarantine_size_mb=64";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// Once Mesa's driver is unloaded, the leak checker can no longer see what its globals point to, and reports that as
// leaked. This takes the place of the C library's function, so that no library is ever unloaded.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}
