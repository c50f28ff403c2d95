#pragma once

#include "data/GameData.h"

/// What a screen tells the loading scene about the battle that it is to enter.
namespace NextBattle {

/// It is neither a clan's battle nor a training.
inline void ClearKind() {
    GameData::IsGuildBattle = false;
    GameData::IsTraning = false;
    GameData::IsTraning2 = false;
}

inline void SetBattleMode(GameConfig::BattleMode mode) {
    GameData::BattleMode = mode;
    ClearKind();
}

} // namespace NextBattle
