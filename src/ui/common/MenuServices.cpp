/*
 * Keeps a single owner and services pair, and tests the owner on each `Current`, so callers should
 * ask anew rather than store the pointer.
 */
#include "ui/common/MenuServices.h"

namespace {

struct Installed {
    Owner Owner;
    MenuServices* Services = nullptr;
};

Installed& TheInstalled() {
    static Installed installed;
    return installed;
}

} // namespace

MenuServices* MenuServices::Current() {
    const Installed& installed = TheInstalled();
    return installed.Owner ? installed.Services : nullptr;
}

void MenuServices::Install(Owner owner, MenuServices* services) {
    TheInstalled() = {services ? std::move(owner) : Owner(), services};
}
