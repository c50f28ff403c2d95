/*
 * Keeps a list that hooks join on construction and leave on destruction, so ReportUnfilled can
 * check them without naming any.
 */
#include "ui/menu/hooks/Hook.h"

#include "engine/core/Log.h"

namespace {

// A local static is built on first use, so global hooks can register in whatever order they are
// initialised.
std::vector<const AnyHook*>& Registry() {
    static std::vector<const AnyHook*> hooks;
    return hooks;
}

} // namespace

AnyHook::AnyHook(std::string_view name) : name(name) {
    Registry().push_back(this);
}

AnyHook::~AnyHook() {
    std::erase(Registry(), this);
}

const std::vector<const AnyHook*>& AnyHook::All() {
    return Registry();
}

int AnyHook::ReportUnfilled() {
    int unfilled = 0;
    for (const AnyHook* hook : Registry()) {
        if (!hook->IsFilled()) {
            Log::Error("no feature fills the menu's hook {}", hook->Name());
            ++unfilled;
        }
    }
    return unfilled;
}

void AnyHook::ReportCalledUnfilled() const {
    Log::Error("the menu called its hook {}, which no feature fills", name);
}
