-- The pace of the whole game, from which the other tables take their measures.

local h = require "helpers"

-- Clients download the server's tables when this is higher than the version of their own.
Version(1)

local progression = {
    TopShipLevel = 200,
    LevelsPerGrade = 20,
    TopGrade = 9,
    TopCaptainLevel = 10,
    TopScore = 6000,
    Islands = 10,

    -- The arena in which the first ships and captains of each quality appear.
    FirstArenaOfQuality = { 1, 2, 4, 6 },
}

-- A win is worth about 30 points. The levels are those that a player who climbs steadily has on arrival.
progression.Arenas = h.Grid {
    { "name",    "score", "shipLevel", "captainLevel" },
    { "Driftwood",     0,           1,              1 },
    { "Copper",      100,           8,              1 },
    { "Iron",        300,          18,              2 },
    { "Silver",      600,          32,              3 },
    { "Gold",       1000,          50,              4 },
    { "Pearl",      1500,          72,              5 },
    { "Coral",      2100,          98,              6 },
    { "Storm",      2800,         128,              7 },
    { "Dragon",     3600,         162,              8 },
    { "Sea King",   4500,         190,             10 },
}

-- A list by arena. Entry 0 belongs to no arena and repeats the first.
function progression.ByArena(make)
    return h.Series(0, #progression.Arenas, function(arena) return make(math.max(arena, 1)) end)
end

-- Rewards grow by this much from one arena to the next.
local RewardGrowth = 1.3

function progression.Reward(inFirstArena, arena)
    return h.Tidy(inFirstArena * RewardGrowth ^ (arena - 1))
end

function progression.RewardByArena(inFirstArena)
    return progression.ByArena(function(arena) return progression.Reward(inFirstArena, arena) end)
end

function progression.GradeOfLevel(level)
    return (level - 1) // progression.LevelsPerGrade
end

-- Hit points and damage, as multiples of a ship's at level 1.
function progression.LevelFactor(level)
    return 1 + 0.01 * (math.max(level, 1) - 1)
end

function progression.GradeBonus(grade)
    return 0.1 * grade
end

function progression.Strength(level)
    return progression.LevelFactor(level) + progression.GradeBonus(progression.GradeOfLevel(level))
end

return progression
