#pragma once

/// The player's battle pass as the last answers left it in `GameData`: none read as nothing taken, no VIP and no score.
namespace PassProgress {

/// What has been taken of a level (a `PassLevels::State`).
int StateOf(int level);
/// The pass VIP held (a `PassLevels::Vip`).
int VipState();
int CurScore();

} // namespace PassProgress
