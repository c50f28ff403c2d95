-- What it costs to build and raise a ship.

local h = require "helpers"
local progression = require "progression"

-- Rarer parts drop less often, so fewer are needed; the gold goes the other way.
local qualities = h.Grid {
    { "parts", "gold", "startGrade", "startLevel", "partPrice" },
    {     1.0,    1.0,            0,            1,          10 },
    {     0.5,    1.5,            0,            5,          30 },
    {     0.2,    2.0,            1,           21,         100 },
    {    0.08,    3.0,            2,           41,         400 },
}

-- For an ordinary ship, by the grade reached. The first step is small enough for the first chest and battle.
local partsOfEachKind = { 2, 2, 6, 15, 30, 55, 90, 140, 200, 280 }
local moduleGold = { 0, 30, 120, 300, 650, 1200, 2000, 3200, 5000, 7500 }
local shipGold = { 100, 100, 400, 1000, 2200, 4000, 7000, 11000, 17000, 25000 }

local function Scaled(list, factor)
    return h.Map(list, function(amount) return h.Tidy(math.ceil(amount * factor)) end)
end

Table("ship_cost", h.Map(qualities, function(quality, number)
    return {
        quality = number, start_grade = quality.startGrade, start_lv = quality.startLevel,
        lv_pices = Scaled(partsOfEachKind, quality.parts),
        moudle_prices = Scaled(moduleGold, quality.gold),
        ship_prices = Scaled(shipGold, quality.gold),
        lv_exps = h.Series(0, progression.TopGrade, function(grade) return 10 * (grade + 1) * number end),
        need_token = quality.partPrice, sell_get = quality.partPrice // 2,
    }
end))

-- The step from level L to the next takes 30 + 6 L experience.
Table("ships_exp", h.Series(1, progression.TopShipLevel, function(level)
    return { lv = level, need_q_lv = progression.GradeOfLevel(level), exp = (level - 1) * (30 + 3 * level) }
end))

local function Always(value)
    return progression.ByArena(function() return value end)
end

Table("ship_exp_package", h.Grid {
    { "id", "exp", "drop_rate", "min_drop_num", "max_drop_num" },
    {    1,   100,  Always(60),      Always(1),      Always(3) },
    {    2,   500,  Always(20),      Always(1),      Always(2) },
    {    3,  2000,   Always(5),      Always(1),      Always(1) },
})

Table("ships_level_range", h.Map(progression.Arenas, function(arena, id)
    local function Level(quality) return math.max(arena.shipLevel, qualities[quality].startLevel) end
    return { id = id, ordinary_level = Level(1), rare_level = Level(2), epic_level = Level(3), legend_level = Level(4) }
end))
