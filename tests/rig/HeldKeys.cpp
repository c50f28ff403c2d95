#include "tests/rig/HeldKeys.h"

#include "tests/rig/Rig.h"

void HeldKeys::Hold(const std::string& key, bool isHeld) {
    if (isHeld == held.contains(key)) {
        return;
    }
    if (isHeld) {
        rig.HoldKey(key);
        held.insert(key);
    } else {
        rig.ReleaseKey(key);
        held.erase(key);
    }
}

void HeldKeys::LetGo() {
    // Each key runs a frame, so the set is walked as it stood.
    for (const std::string& key : std::set(held)) {
        Hold(key, false);
    }
}
