#pragma once

#include "config/Tables.h"
#include "rules/Reward.h"

#include <vector>

/// The numberings of rewards that the tables and messages use, each turned into a `Reward`. Client and server decode
/// by these same functions, so what a screen shows is what the server grants. A kind that a numbering lacks gives a
/// reward of kind `None`.
///
///     const Reward reward = RewardNumberings::Sign(row->type_id(), row->reward_id(), row->num(), row->param(), false);
///     RewardView->Show(reward);
namespace RewardNumberings {

/// The sign-in tables: 1 gems, 2 gold, 3 ship experience packages, 4 skin, 5 crew tokens, 6 parts of a whole ship,
/// 7 captain pieces, 8 parts of one module (`param`), 9 crew, 10 skin tokens (only where `timeLimited`).
Reward Sign(int kind, int rewardId, std::int64_t num, int param, bool timeLimited);

/// The tables where a kind above the currencies is a chest: new-player score, the anniversary exchange (`skinTokens`,
/// where kind 7 is skin tokens) and the clan shop. 1 gems, 2 gold, 3 crew tokens.
Reward ChestTable(int kind, int rewardId, std::int64_t num, bool skinTokens);

/// An item of the daily sign-in, by `Msg::SignItem`'s kinds: 1 gold, 2 gems, 3 crew tokens. Kind 0 carries pieces,
/// which `Piece` decodes.
Reward DailySign(int itemType, std::int64_t num);

/// A piece of an answer (`Msg::Pice`): a captain's when the ship is 0, whatever the module; else the ship's parts of
/// that module (1 armour, 2 cannon, 3 torpedo, 4 ram), and nothing for another module.
Reward Piece(int shipId, int captainId, int module, std::int64_t count);

/// A mail attachment, by `Msg::MailRewardType` and `Msg::ModuleType`.
Reward Mail(int rewardType, int configId, std::int64_t num, int moduleType);

/// The battle pass: 0 the pass VIP, 1 gems, 2 gold, 3 ship experience, 4 and 5 chests, 6 skin, 7 crew tokens,
/// 8 a part of module `moduleType`, 9 crew, 10 skin tokens.
Reward Pass(int kind, int rewardId, std::int64_t num, int moduleType);

/// A rung of the advert ladder: 1 gems, 2 gold, 3 crew tokens, 4 a chest whose id is `num`.
Reward Advert(int kind, std::int64_t num);

/// A tier of the cumulative top-up: 1 gems, 2 gold, 4 skin, 5 crew tokens, 10 skin tokens.
Reward TopUp(int kind, int rewardId, std::int64_t num);

/// Box `slot` (0-based) of the daily tasks at that arena level: gems where the row's `AwardType` is 2, else gold, and
/// the last box also holds its chest. `gemsOverride`, when above 0, is the amount the server sent for the box.
Reward TaskBox(const Tables& tables, int slot, int arenaLevel, std::int64_t gemsOverride = 0);

/// The chest of the last daily-task box, or `None`.
Reward TaskBoxChest(const Tables& tables, int slot);

/// An item of the season shop: 1 gems, 2 gold, 3 crew tokens, and any other kind the chest `chestId`.
Reward SeasonShop(int kind, std::int64_t num, int chestId);

/// What an adventure quest pays, in the order that its panel shows: gold, gems, crew tokens, its chest, captain
/// pieces, the parts of the first module with a positive count in `ships_moudle`, and the pieces of `ships_random`'s
/// ship, which come as parts of module 0: the server draws a module for each when it grants them.
std::vector<Reward> Quest(const Config::adventure::Record& row);

/// Whether the tables know what the reward names: its skin, ship, captain, crew member or chest. A reward that fails
/// shows the nearest safe picture and grants nothing.
bool IsKnown(const Tables& tables, const Reward& reward);

} // namespace RewardNumberings
