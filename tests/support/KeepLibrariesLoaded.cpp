// Once Mesa's driver is unloaded, the leak checker can no longer see what its globals point to, and reports that as
// leaked. Test programs therefore never unload a library: this takes the place of the C library's function.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}
