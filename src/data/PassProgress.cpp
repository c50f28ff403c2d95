/*
 * Reads the battle pass from GameData at each call and keeps no copy, so a new answer counts at
 * once.
 */
#include "data/PassProgress.h"

#include "data/GameData.h"
#include "rules/PassLevels.h"

bool PassProgress::IsKnown() {
    return static_cast<bool>(GameData::BPInfo);
}

int PassProgress::StateOf(int level) {
    // A negative level, or one past the list's end, reads as untaken.
    const bool known = level >= 0 && level < std::ssize(GameData::BPItemStates);
    return known ? GameData::BPItemStates[level] : PassLevels::NothingTaken;
}

int PassProgress::VipState() {
    return IsKnown() ? GameData::BPInfo->vipstate() : PassLevels::NoVip;
}

bool PassProgress::HoldsVip() {
    return PassLevels::HoldsVip(VipState());
}

int PassProgress::CurScore() {
    return IsKnown() ? GameData::BPInfo->curscore() : 0;
}
