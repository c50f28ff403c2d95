/*
 * Decides whether a ship's or a captain's record fits a task in GameData::MyTaskList that is still
 * short of its condition. Both entry points share AnyOpenTaskMarks, where the record's type picks
 * the overload of Marks. Nothing is kept between calls, so an answer holds only until the list
 * changes.
 */
#include "ui/fleet/TaskMarks.h"

#include "data/GameData.h"
#include "rules/Kinds.h"

#include <algorithm>

namespace {

/// The values of a task's `battleTaskId`.
enum class BattleTask {
    // Counts on from 1, so ShipQuality is 5 and AnyShipUse 9; a value put in the middle would
    // shift those after it.
    ShipSize = 1,
    Ship,
    SubWeapon,
    Captain,
    ShipQuality,
    CaptainQuality,
    AnyShip,
    SubWeaponUse,
    AnyShipUse,
};

/// A task's `param` for the ship's sub weapon.
int SubWeaponOf(const Config::ships::Record& ship) {
    enum { SingleTorpedo = 1, Crossbow, TwinTorpedo, Flame };
    switch (static_cast<ShipType>(ship.type())) {
    case ShipType::Torpedo:
        // Torpedo ships split by batch: sub_batch 1 gives 1, other batches give 3.
        return ship.sub_batch() == 1 ? SingleTorpedo : TwinTorpedo;
    case ShipType::Crossbow:
        return Crossbow;
    case ShipType::Flame:
        return Flame;
    }
    return 0;
}

bool Marks(const Msg::DailyTask& task, const Config::ships::Record& ship) {
    switch (static_cast<BattleTask>(task.battletaskid())) {
    case BattleTask::ShipSize:
        return task.param() == ship.ship_size();
    case BattleTask::Ship:
        return task.param() == ship.id();
    case BattleTask::SubWeapon:
    case BattleTask::SubWeaponUse:
        return task.param() == SubWeaponOf(ship);
    case BattleTask::ShipQuality:
        return task.param() == ship.quality();
    case BattleTask::AnyShip:
    case BattleTask::AnyShipUse:
        return true;
    // Captain tasks end up here too, as do numbers the enum doesn't list.
    default:
        return false;
    }
}

bool Marks(const Msg::DailyTask& task, const Config::captains::Record& captain) {
    const auto kind = static_cast<BattleTask>(task.battletaskid());
    return (kind == BattleTask::Captain && task.param() == captain.id()) ||
           (kind == BattleTask::CaptainQuality && task.param() == captain.quality());
}

template <class Record>
bool AnyOpenTaskMarks(const Record& record) {
    return std::ranges::any_of(GameData::MyTaskList, [&record](const auto& entry) {
        const Msg::DailyTask& task = *entry.second;
        // A task at 3 of 3 is finished and no longer marks anything.
        return task.process() < task.condition() && Marks(task, record);
    });
}

} // namespace

bool TaskMarks::ForShip(const Config::ships::Record& ship) {
    return AnyOpenTaskMarks(ship);
}

bool TaskMarks::ForCaptain(const Config::captains::Record& captain) {
    return AnyOpenTaskMarks(captain);
}
