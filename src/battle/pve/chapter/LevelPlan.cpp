/*
 * Builds the plan of a chapter level: its islets, the player's slot and the enemies. Scripted
 * copies these from a table row, while EndlessLevels::Generate draws them at random from a pool of
 * ship levels that grows with the level. DrawEnemyCount sets how many enemies share the pool,
 * DrawLevels takes each one's part, and DrawName and PickShip turn that part into a name and a
 * ship. PickShip relies on the order and the counts prepared by the constructor.
 */
#include "battle/pve/chapter/LevelPlan.h"

#include "engine/core/StableSort.h"
#include "engine/core/maths/Random.h"
#include "engine/core/strings/Strings.h"

namespace {

/// Every fifth level has a leader.
constexpr int LeaderPeriod = 5;
constexpr int LeaderLevelBonus = 10;

constexpr int SlotCount = 5;
constexpr int TopShipLevel = 200;
/// An enemy may get this many levels more than its share, less one.
constexpr int LevelScatter = 20;

/// The endless chapter has 3 or 4 enemies, from the first of these levels 4 or 5, and from the second always 5.
constexpr int CrowdedFrom = 20;
constexpr int FullFrom = 50;

// The texts "pve_ai_name<N>": three ranks, and then the names of leaders.
constexpr int WeakName = 1;
constexpr int MiddlingName = 2;
constexpr int StrongName = 3;
constexpr int LastLeaderName = 37;

bool HasLeader(int level) {
    return level % LeaderPeriod == 0;
}

template <class Layout>
std::vector<LevelPlan::Islet> IsletsOf(const Layout& row) {
    std::vector<LevelPlan::Islet> islets;
    for (int index = 0; index < row.show_item_index_size(); ++index) {
        islets.push_back({Entry(row.show_item_index(), index),
                          Vec3(Entry(row.show_item_x(), index), 0, Entry(row.show_item_z(), index))});
    }
    return islets;
}

int DrawEnemyCount(int level) {
    if (level >= FullFrom) {
        return SlotCount;
    }
    // The upper bound of Range is excluded, so this takes off 0 or 1: level 10 gives 4 or 3
    // enemies, and level 20 gives 5 or 4.
    return (level >= CrowdedFrom ? SlotCount : SlotCount - 1) - Random::Range(0, 2);
}

/// An even share of the pool, and what one would get if there were one enemy less.
struct Shares {
    int Even = 0;
    int Large = 0;
};

int DrawName(int shipLevel, Shares shares, int level) {
    // With shares of 25 and 33, a ship of level 25 gets the weak name, 30 the middling one, and 33
    // the strong one or, on a leader level, a random leader's name.
    if (shipLevel <= shares.Even) {
        return WeakName;
    }
    if (shipLevel < shares.Large) {
        return MiddlingName;
    }
    return HasLeader(level) ? Random::Range(StrongName + 1, LastLeaderName + 1) : StrongName;
}

int DrawLevels(int pool, int enemiesLeft, Shares shares, bool isMarked) {
    if (isMarked) {
        return shares.Large + Random::Range(0, LevelScatter);
    }
    const int rest = pool / enemiesLeft;
    // The last enemy takes what is left. With a pool of 103 for 4 and none marked, Even is 25: the
    // first gets 103 / 4 = 25, and the second, as 78 / 3 = 26 is above 25, gets 25 to 44.
    return enemiesLeft > 1 && rest > shares.Even ? shares.Even + Random::Range(0, LevelScatter) : rest;
}

int QualityOf(int shipId) {
    return CfgMgr::GetRecordById<Config::ships>(shipId)->quality();
}

} // namespace

LevelPlan LevelPlan::Scripted(const Config::pve::Record& row, int level) {
    LevelPlan plan{.Islets = IsletsOf(row), .OwnSlot = row.self_pos()};
    const auto names = Split(row.ai_ship_name(), ',');
    for (int index = 0; index < row.ai_ship_id_size(); ++index) {
        // Needs at least as many names as ships, since `at` throws when the list is too short.
        plan.Enemies.push_back({.ShipId = Entry(row.ai_ship_id(), index),
                                .Level = Entry(row.ai_ship_lv(), index),
                                .Slot = Entry(row.ai_ship_pos(), index),
                                .NameKey = std::string(names.at(index))});
    }
    if (HasLeader(level) && !plan.Enemies.empty()) {
        // Among equal levels the first enemy in the row becomes the leader.
        std::ranges::max_element(plan.Enemies, {}, &Enemy::Level)->IsMarked = true;
    }
    return plan;
}

EndlessLevels::EndlessLevels(std::vector<int> shipIds) : ShipIds(std::move(shipIds)) {
    // PickShip cuts locked ships off the end of this list, so better ships have to stand later.
    StableSortBy(ShipIds, QualityOf);
    for (const int shipId : ShipIds) {
        // Ships of quality 1 are not counted, which keeps them available at every level.
        if (const int quality = QualityOf(shipId); quality != 1) {
            ++Nums[CfgMgr::GetRecordByQuality<Config::ship_cost>(quality)->start_lv()];
        }
    }
}

LevelPlan EndlessLevels::Generate(int level) const {
    LevelPlan plan{.Islets = IsletsOf(Random::Pick(CfgMgr::GetTable<Config::pve_fm_map_info>()->records())),
                   .OwnSlot = Random::Range(1, SlotCount + 1)};
    const int count = DrawEnemyCount(level);
    const bool isFirstMarked = Random::Range(0, 2) == 1 || HasLeader(level);
    std::vector<int> slots{1, 2, 3, 4, 5};
    Random::Shuffle(slots);

    const auto settings = CfgMgr::Settings<Config::pve_config>();
    int pool = settings->f_mode_enemy_start_lv() + level * settings->f_mode_enemy_add_lv() +
               (HasLeader(level) ? LeaderLevelBonus : 0);
    // The count is at least 3, so the smaller divisor cannot be 0.
    const Shares shares{.Even = pool / count, .Large = pool / (count - 1)};
    for (int index = 0; index < count; ++index) {
        const bool isMarked = index == 0 && isFirstMarked;
        // A strong first enemy can drain the pool, and the others still get at least level 1.
        const int levels = std::max(1, DrawLevels(pool, count - index, shares, isMarked));
        pool -= levels;
        // Levels above the cap are kept apart: 230 becomes a ship of level 200 with 30 extra
        // levels.
        const int shipLevel = std::min(levels, TopShipLevel);
        plan.Enemies.push_back({.ShipId = PickShip(shipLevel),
                                .Level = shipLevel,
                                .ExtraLevels = levels - shipLevel,
                                .Slot = slots.at(index),
                                .NameKey = fmt::format("pve_ai_name{}", DrawName(shipLevel, shares, level)),
                                .IsMarked = isMarked});
    }
    return plan;
}

int EndlessLevels::PickShip(int shipLevel) const {
    int available = static_cast<int>(ShipIds.size());
    for (const auto& [startLevel, ships] : Nums) {
        // Takes off the ships that start above this level. With 10 ships, 4 starting at 30 and 2
        // at 60, level 40 leaves 8, and the draw is from indices 0 to 7. This holds as long as
        // start levels rise with quality.
        available -= startLevel > shipLevel ? ships : 0;
    }
    return ShipIds.at(Random::Range(0, available));
}
