/*
 * Drives a tutorial by watching the guide's step number: the stepping helpers give touches or keys
 * until that number changes or reaches the wanted one. Their loops are capped, so a tutorial that
 * stands still ends in a failure and not in an endless run. The caller is handed down through the
 * helpers, so a failure is reported for the journey's own call.
 */
#include "tests/journeys/guide/GuideRig.h"

#include <map>

void GuideRig::Reach(int step, float withinSeconds, Caller caller) {
    if (!TryUntil([&] { return Now() == step; }, withinSeconds)) {
        ShootForThisTest("guide/stuck");
        Fail(caller, fmt::format("the tutorial stays at step {} and does not reach {}", Now(), step));
    }
}

void GuideRig::ReadOn(int step, Caller caller) {
    for (int taps = 0; taps < 30 && Now() != step; ++taps) {
        RunFor(0.3f);
        // Looked at again because the step may come by itself during the wait, and one more tap
        // could then carry the guide past it. The match is exact, so a step that was skipped is
        // not found again.
        if (Now() != step) {
            Tap("E4R", caller);
        }
    }
    Reach(step, 1, caller);
}

std::string GuideRig::Hints() {
    std::string hints;
    for (const char* path :
         {"Tips/Bg/Text", "Above/Text", "LeftAbove/Text", "RightAbove/Text", "BySpeedUp/Text", "ByHelm/Text"}) {
        if (IsShown(path)) {
            hints += TextOf(path) + "\n";
        }
    }
    return hints;
}

namespace {

/// As the hints name it: the key caps of the game say "空格" for Space, and the arrows are drawn as they are on the
/// keyboard.
std::string HintedName(const std::string& key) {
    static const std::map<std::string, std::string> shown{{"Space", "空格"}, {"Left", "←"}, {"Right", "→"}};
    const auto found = shown.find(key);
    // A key without an entry is sought under its own name, so "E" stays "E".
    return found == shown.end() ? key : found->second;
}

} // namespace

void GuideRig::CheckHinted(const std::string& key, Caller caller) {
    RunFor(0.6f);
    const std::string hints = Hints();
    if (hints.find(HintedName(key)) == std::string::npos) {
        Fail(caller, fmt::format("no hint of step {} names {}: {}", Now(), key, hints));
    }
}

void GuideRig::PressAsHinted(const std::string& key, Caller caller) {
    CheckHinted(key, caller);
    PressKey(key);
}

void GuideRig::HoldAsHinted(const std::string& key, Caller caller) {
    CheckHinted(key, caller);
    HoldUntilNext(key, caller);
}

void GuideRig::ReadOnByKeys(int step, Caller caller) {
    for (int presses = 0; presses < 30 && Now() != step; ++presses) {
        RunFor(0.3f);
        if (Now() != step) {
            PressKey("Space");
        }
    }
    Reach(step, 1, caller);
}

void GuideRig::HoldUntilNext(const std::string& key, Caller caller) {
    // Read before the key goes down, as the press itself may already change the step.
    const int step = Now();
    HoldKey(key);
    RunUntil([&] { return Now() != step; }, 20, caller);
    ReleaseKey(key);
}

void GuideRig::FightUntilNext(std::initializer_list<const char*> keys, Caller caller) {
    const int step = Now();
    // With two keys this waits at most 60 * 2 * 0.5 = 60 seconds in all.
    for (int round = 0; round < 60; ++round) {
        for (const char* key : keys) {
            PressKey(key);
            if (TryUntil([&] { return Now() != step; }, 0.5f)) {
                return;
            }
        }
    }
    ShootForThisTest("guide/stuck");
    Fail(caller, fmt::format("the fight of step {} does not end", step));
}

void GuideRig::HeadFor(Vec3 place, Caller caller) {
    const auto turn = [&] { return AngleDelta(Own().GetNode()->Yaw(), YawOf(place - Own().Position())); };
    // Chosen once, from the side on which the place lies at the start: a bow at 0 and a place at
    // 40 give +40, hence D.
    const std::string key = turn() > 0 ? "D" : "A";
    HoldKey(key);
    // The turn runs on for a while after the key comes up.
    RunUntil([&] { return std::abs(turn()) < 15; }, 15, caller);
    ReleaseKey(key);
}

void GuideRig::SteerTo(Vec3 place, const std::function<bool()>& hasArrived, Caller caller) {
    for (int round = 0; round < 400; ++round) {
        // Measured anew each round, unlike in HeadFor, since the bearing shifts as the ship sails.
        // One of the two keys is held in each round, so near the right course the helm goes from
        // side to side. The 400 rounds of 0.1 seconds give up after about 40 seconds.
        const float turn = AngleDelta(Own().GetNode()->Yaw(), YawOf(place - Own().Position()));
        const std::string key = turn > 0 ? "D" : "A";
        HoldKey(key);
        const bool isThere = TryUntil(hasArrived, 0.1f);
        ReleaseKey(key);
        if (isThere) {
            return;
        }
    }
    ShootForThisTest("guide/stuck");
    Fail(caller, "the ship does not get there");
}

void GuideRig::Look(const std::string& name) {
    // The wait stays when no picture is taken, so that a replay keeps the pace of the journey that pictures it.
    RunFor(0.6f);
    if (IsPicturing) {
        Shoot("guide/" + name);
    }
}
