#pragma once

#include <set>
#include <string>

class Rig;

/// The keys that a player in a test holds down, so that he presses each once and can let go of them all.
class HeldKeys {
public:
    explicit HeldKeys(Rig& rig) : rig(rig) {}

    /// Presses the key or lets it come up, unless it already is so.
    void Hold(const std::string& key, bool isHeld);
    void LetGo();
    bool IsHeld(const std::string& key) const { return held.contains(key); }

private:
    Rig& rig;
    std::set<std::string> held;
};
