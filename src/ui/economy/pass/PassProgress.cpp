/*
 * Guards each read of the pass data, so callers may ask before it has arrived, or for a level
 * outside the list, negative ones included.
 */
#include "ui/economy/pass/PassProgress.h"

#include "data/GameData.h"
#include "rules/PassLevels.h"

int PassProgress::StateOf(int level) {
    const bool known = level >= 0 && level < std::ssize(GameData::BPItemStates);
    return known ? GameData::BPItemStates[level] : PassLevels::NothingTaken;
}

int PassProgress::VipState() {
    return GameData::BPInfo ? GameData::BPInfo->vipstate() : PassLevels::NoVip;
}

int PassProgress::CurScore() {
    return GameData::BPInfo ? GameData::BPInfo->curscore() : 0;
}
