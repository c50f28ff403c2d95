#pragma once

/// The player's battle pass as the last answers left it in `GameData`: none read as nothing taken, no VIP and no score.
namespace PassProgress {

/// Whether an answer has told the pass at all.
bool IsKnown();
/// What has been taken of a level (a `PassLevels::State`).
int StateOf(int level);
/// The pass VIP held (a `PassLevels::Vip`).
int VipState();
/// Whether the player holds the pass VIP, of either tier; not while the pass is unknown.
bool HoldsVip();
int CurScore();

} // namespace PassProgress
