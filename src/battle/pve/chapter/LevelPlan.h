#pragma once

#include "config/CfgMgr.h"
#include "engine/core/maths/Math.h"

#include <map>
#include <string>
#include <vector>

/// Where everything stands in one level of a chapter, and whom the player meets.
struct LevelPlan {
    struct Islet {
        /// Among the scene's, counted from 1.
        int Number = 0;
        Vec3 Position{0};
    };

    struct Enemy {
        int ShipId = 0;
        int Level = 0;
        /// Beyond the highest that a ship can have.
        int ExtraLevels = 0;
        int Slot = 0;
        std::string NameKey;
        /// The level's strongest, which wears a coating of its own.
        bool IsMarked = false;
    };

    static LevelPlan Scripted(const Config::pve::Record& row, int level);

    std::vector<Islet> Islets;
    int OwnSlot = 0;
    std::vector<Enemy> Enemies;
};

/// Makes up the levels of the endless chapter. Each has a pool of ship levels, which its enemies share.
class EndlessLevels {
public:
    explicit EndlessLevels(std::vector<int> shipIds);

    LevelPlan Generate(int level) const;

private:
    /// A ship of a quality that exists at that level.
    int PickShip(int shipLevel) const;

    /// The commonest first.
    std::vector<int> ShipIds;
    /// How many of them start at each level, leaving out the commonest.
    std::map<int, int> Nums;
};
