/*
 * Turns the kind numbers of many tables and messages into one Reward, with a switch for each
 * source because the same number differs between them: 1 is gems in Sign and gold in Mail. A
 * number that a source does not list gives an empty Reward, except in ChestTable and SeasonShop,
 * where it can mean a chest. The translations pass reward ids on without looking them up; IsKnown
 * does that for a finished Reward.
 */
#include "rules/RewardNumberings.h"

#include "config/config.pb.h"

namespace RewardNumberings {

namespace {

// Also the number of the last module, the ram, which Pass falls back on.
constexpr int ModuleCount = 4;
constexpr int TaskGemAward = 2;

Reward Make(RewardKind kind, int id, std::int64_t num, int module = 0) {
    return {.Kind = kind, .Id = id, .Count = num, .Module = module};
}

// A module outside 1 to 4 gives an empty reward. Quest calls Make directly where it needs module
// 0.
Reward ModulePart(int shipId, std::int64_t num, int module) {
    if (module < 1 || module > ModuleCount) {
        return {};
    }
    return Make(RewardKind::ShipModulePart, shipId, num, module);
}

template <class Row>
std::int64_t ByArena(const Row& values, int arenaLevel) {
    // Must come first: for an empty list the upper bound below would be -1, and std::clamp is
    // undefined when the upper bound is under the lower. With three values, arena 7 reads the last
    // and arena -1 the first.
    if (values.empty()) {
        return 0;
    }
    return values.Get(std::clamp(arenaLevel, 0, values.size() - 1));
}

} // namespace

Reward Sign(int kind, int rewardId, std::int64_t num, int param, bool timeLimited) {
    switch (kind) {
    case 1:
        return Reward::Of(Currency::Gems, num);
    case 2:
        return Reward::Of(Currency::Gold, num);
    case 3:
        return Make(RewardKind::ShipExpPackage, rewardId, num);
    case 4:
        // A skin counts once, whatever `num` says.
        return Make(RewardKind::ShipSkin, rewardId, 1);
    case 5:
        return Reward::Of(Currency::CrewToken, num);
    case 6:
        return Make(RewardKind::ShipParts, rewardId, num);
    case 7:
        return Make(RewardKind::CaptainPart, rewardId, num);
    case 8:
        return ModulePart(rewardId, num, param);
    case 9:
        return Make(RewardKind::Crew, rewardId, num);
    case 10:
        // Without `timeLimited` this kind gives nothing, just like an unlisted number.
        return timeLimited ? Reward::Of(Currency::SkinToken, num) : Reward{};
    default:
        return {};
    }
}

Reward ChestTable(int kind, int rewardId, std::int64_t num, bool skinTokens) {
    switch (kind) {
    case 1:
        return Reward::Of(Currency::Gems, num);
    case 2:
        return Reward::Of(Currency::Gold, num);
    case 3:
        return Reward::Of(Currency::CrewToken, num);
    default:
        break;
    }
    // Without the flag, kind 7 goes on to become a chest with Module 3.
    if (kind == 7 && skinTokens) {
        return Reward::Of(Currency::SkinToken, num);
    }
    // Past this check only kinds from 4 up remain, and each is a chest. Kind 4 takes its quality
    // straight from `rewardId`; the others take one less, but at least 1, so kind 5 with
    // `rewardId` 3 gives Module 1 and quality 2.
    if (kind < 1) {
        return {};
    }
    // The chest model's kind and quality, as the chest-opening view loads them.
    const int quality = kind == 4 ? rewardId : std::max(1, rewardId - 1);
    // The row's amount is what its card shows: the pieces in the chest.
    return {.Kind = RewardKind::Chest, .Count = 1, .Module = kind - 4, .Quality = quality, .Parts = num};
}

// Gold is 1 and gems 2 here, the reverse of Sign.
Reward DailySign(int itemType, std::int64_t num) {
    switch (itemType) {
    case 1:
        return Reward::Of(Currency::Gold, num);
    case 2:
        return Reward::Of(Currency::Gems, num);
    case 3:
        return Reward::Of(Currency::CrewToken, num);
    default:
        return {};
    }
}

Reward Piece(int shipId, int captainId, int module, std::int64_t count) {
    // A ship id of 0 marks a captain's piece, and `module` is then ignored.
    if (shipId == 0) {
        return Make(RewardKind::CaptainPart, captainId, count);
    }
    return ModulePart(shipId, count, module);
}

Reward Mail(int rewardType, int configId, std::int64_t num, int moduleType) {
    switch (rewardType) {
    case 1:
        return Reward::Of(Currency::Gold, num);
    case 2:
        return Reward::Of(Currency::Gems, num);
    case 3:
        return ModulePart(configId, num, moduleType);
    case 4:
        return Make(RewardKind::CaptainPart, configId, num);
    case 5:
        return Reward::Of(Currency::RmbToken, num);
    case 6:
        return Reward::Of(Currency::CrewToken, num);
    case 7:
        return Make(RewardKind::AvatarBorder, configId, 1);
    case 8:
        return Make(RewardKind::ShipExpPackage, configId, num);
    case 9:
        return Make(RewardKind::ShipSkin, configId, 1);
    case 10:
        return Reward::Of(Currency::SkinToken, num);
    default:
        return {};
    }
}

Reward Pass(int kind, int rewardId, std::int64_t num, int moduleType) {
    switch (kind) {
    case 0:
        // Zero is a real kind in this numbering, not an empty one.
        return Make(RewardKind::PassVip, 0, 1);
    case 1:
        return Reward::Of(Currency::Gems, num);
    case 2:
        return Reward::Of(Currency::Gold, num);
    case 3:
        return Make(RewardKind::ShipExpPackage, rewardId, num);
    case 4:
    case 5:
        // The kind itself goes into Module, which keeps the two chests apart.
        return Make(RewardKind::Chest, rewardId, num, kind);
    case 6:
        return Make(RewardKind::ShipSkin, rewardId, 1);
    case 7:
        return Reward::Of(Currency::CrewToken, num);
    case 8: {
        // Any module other than the first three is the ram, 0 and negatives included.
        const bool isNamed = moduleType >= 1 && moduleType < ModuleCount;
        return Make(RewardKind::ShipModulePart, rewardId, num, isNamed ? moduleType : ModuleCount);
    }
    case 9:
        return Make(RewardKind::Crew, rewardId, num);
    case 10:
        return Reward::Of(Currency::SkinToken, num);
    default:
        return {};
    }
}

Reward Advert(int kind, std::int64_t num) {
    switch (kind) {
    case 1:
        return Reward::Of(Currency::Gems, num);
    case 2:
        return Reward::Of(Currency::Gold, num);
    case 3:
        return Reward::Of(Currency::CrewToken, num);
    case 4:
        // For a chest `num` is the chest's id, not an amount, so the count is fixed at 1.
        return Make(RewardKind::Chest, static_cast<int>(num), 1);
    default:
        return {};
    }
}

Reward TopUp(int kind, int rewardId, std::int64_t num) {
    switch (kind) {
    case 1:
        return Reward::Of(Currency::Gems, num);
    case 2:
        return Reward::Of(Currency::Gold, num);
    case 4:
        return Make(RewardKind::ShipSkin, rewardId, 1);
    case 5:
        return Reward::Of(Currency::CrewToken, num);
    case 10:
        return Reward::Of(Currency::SkinToken, num);
    default:
        return {};
    }
}

Reward TaskBox(const Tables& tables, int slot, int arenaLevel, std::int64_t gemsOverride) {
    // Slots count from 0 and rows from 1, so slot 0 reads row 1.
    const auto row = tables.Find<Config::quest_award>(slot + 1);
    if (!row) {
        return {};
    }
    if (row->award_type() == TaskGemAward) {
        // An override of 0 or less leaves the choice to the arena's value.
        const std::int64_t gems = gemsOverride > 0 ? gemsOverride : ByArena(row->award_gem(), arenaLevel);
        return Reward::Of(Currency::Gems, gems);
    }
    return Reward::Of(Currency::Gold, ByArena(row->award_gold(), arenaLevel));
}

Reward TaskBoxChest(const Tables& tables, int slot) {
    const auto row = tables.Find<Config::quest_award>(slot + 1);
    // The award type plays no part here, so a slot can give a chest besides what TaskBox returns.
    if (!row || row->award_chest_id() == 0) {
        return {};
    }
    return Make(RewardKind::Chest, row->award_chest_id(), 1);
}

Reward SeasonShop(int kind, std::int64_t num, int chestId) {
    enum { Gems = 1, Gold, CrewTokens };
    switch (kind) {
    case Gems:
        return Reward::Of(Currency::Gems, num);
    case Gold:
        return Reward::Of(Currency::Gold, num);
    case CrewTokens:
        return Reward::Of(Currency::CrewToken, num);
    default:
        // Every other kind is a chest, 0 and negatives included, and `num` is not used for it.
        return {.Kind = RewardKind::Chest, .Id = chestId, .Count = 1};
    }
}

std::vector<Reward> Quest(const Config::adventure::Record& row) {
    std::vector<Reward> rewards;
    // Columns left at 0 drop out here, so the list holds only rewards with a positive count, in
    // the order of the calls below.
    const auto add = [&](const Reward& reward) {
        if (reward.Count > 0) {
            rewards.push_back(reward);
        }
    };
    add(Reward::Of(Currency::Gold, row.gold()));
    add(Reward::Of(Currency::Gems, row.gem()));
    add(Reward::Of(Currency::CrewToken, row.sailor_fragment()));
    if (row.chest_id() >= 1) {
        add(Make(RewardKind::Chest, row.chest_id(), 1));
    }
    if (row.captains_size() >= 2) {
        add(Make(RewardKind::CaptainPart, row.captains(0), row.captains(1)));
    }
    if (row.ships_moudle_size() >= 2) {
        // Entry 0 is the ship and entries 1 to 4 are the amounts for its modules. The first
        // positive one is taken: 7, 0, 5, 3 gives 5 parts of module 2 for ship 7. The second bound
        // allows for shorter lists.
        for (int module = 1; module <= ModuleCount && module < row.ships_moudle_size(); ++module) {
            if (row.ships_moudle(module) > 0) {
                add(Make(RewardKind::ShipModulePart, row.ships_moudle(0), row.ships_moudle(module), module));
                break;
            }
        }
    }
    if (row.ships_random_size() >= 2) {
        // Module 0 names no particular module; ModulePart would turn it into an empty reward.
        add(Make(RewardKind::ShipModulePart, row.ships_random(0), row.ships_random(1), 0));
    }
    return rewards;
}

bool IsKnown(const Tables& tables, const Reward& reward) {
    switch (reward.Kind) {
    case RewardKind::None:
        return false;
    case RewardKind::Currency:
        return reward.Currency != Currency::None;
    case RewardKind::ShipSkin:
        return static_cast<bool>(tables.Find<Config::ship_skin>(reward.Id));
    case RewardKind::ShipParts:
    case RewardKind::ShipModulePart:
        return static_cast<bool>(tables.Find<Config::ships>(reward.Id));
    case RewardKind::CaptainPart:
        return static_cast<bool>(tables.Find<Config::captains>(reward.Id));
    case RewardKind::Crew:
        return static_cast<bool>(tables.Find<Config::sailor>(reward.Id));
    case RewardKind::Chest:
        // An id of 0 is valid, as such a chest goes by its quality instead of a row.
        return reward.Id == 0 || static_cast<bool>(tables.Find<Config::chest>(reward.Id));
    default:
        // Experience packages, avatar borders and the pass VIP count as known without a lookup,
        // whatever their id.
        return true;
    }
}

} // namespace RewardNumberings
