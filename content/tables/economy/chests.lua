-- Every chest, and the two ways in which they come: won in battle and sold in the shop.

local h = require "helpers"
local progression = require "progression"

local Parts, Captains = 1, 2

-- Gold and pieces are those of the first arena. `luck` multiplies the share of the better qualities.
-- The screens name chests 3 to 8, 14 and 15 after their ids, and use 1, 2, 8, 9, 10 and 22 by number.
local chests = h.Grid {
    { "id", "type",   "look", "gold", "pieces", "luck", "unlock",       "note" },
    {    1, Parts,         1,     40,        4,    0.5, 0,              "first gift of the day" },
    {    2, Parts,         2,    150,       16,      1, 0,              "daily tasks" },
    {    3, Parts,         1,     50,        8,      1, 30,             "battle: wood" },
    {    4, Parts,         2,    110,       16,      1, 10 * h.Minute,  "battle: silver" },
    {    5, Parts,         3,    260,       32,    1.3, h.Hour,         "battle: gold" },
    {    6, Parts,         4,    700,       72,      2, 4 * h.Hour,     "battle: royal" },
    {    7, Captains,      2,     80,        8,      1, 5 * h.Minute,   "battle: captain" },
    {    8, Parts,         4,   1000,      120,      2, 0,              "offer for money" },
    {    9, Parts,         2,     60,        6,      1, 0,              "second gift" },
    {   10, Captains,      2,     80,        5,      1, 0,              "third gift" },
    {   11, Parts,         3,    400,       40,    1.5, 0,              "league" },
    {   12, Parts,         2,    200,       24,    1.2, 0,              "shop: small" },
    {   13, Captains,      3,    200,       16,    1.5, 0,              "shop: captains" },
    {   14, Parts,         3,      0,       30,    1.2, 0,              "promotion for gold" },
    {   15, Parts,         4,    600,       80,      2, 0,              "promotion for diamonds" },
    {   16, Parts,         4,    900,      100,      2, 0,              "shop: large" },
    {   17, Parts,         3,    500,       50,    1.5, 0,              "monthly card" },
    {   18, Parts,         2,    100,       12,      1, 0,              "fifth advert" },
    {   19, Captains,      3,    300,       20,    1.3, 0,              "weekly tasks: first" },
    {   20, Parts,         4,    800,       80,    1.8, 0,              "weekly tasks: second" },
    {   21, Parts,         4,    800,       90,    2.5, 0,              "holiday" },
    {   22, Parts,         2,    120,       16,      1, 0,              "training" },
    {   23, Parts,         2,    100,       16,      1, 0,              "rewards: ship parts" },
    {   24, Captains,      2,    100,       10,      1, 0,              "rewards: captain parts" },
}

local prefixes = { "ordinary", "rare", "epic", "legend" }
local baseShares = { nil, 0.2, 0.04, 0.008 }

-- A quality drops once the player can use it; what the better ones leave is ordinary.
local function Share(chest, quality, arena)
    if quality == 1 then
        return 1 - Share(chest, 2, arena) - Share(chest, 3, arena) - Share(chest, 4, arena)
    end
    return arena >= progression.FirstArenaOfQuality[quality] and baseShares[quality] * chest.luck or 0
end

local function Pieces(chest, arena)
    return h.Round(chest.pieces * (1 + 0.35 * (arena - 1)))
end

local function ChestRow(chest)
    local row = {
        id = chest.id, type = chest.type, zh_name = chest.note, open_duration = chest.unlock,
        quality = progression.ByArena(function() return chest.look end),
        gold = progression.RewardByArena(chest.gold),
        pices_count = progression.ByArena(function(arena) return Pieces(chest, arena) end),
        min_kind = progression.ByArena(function() return math.min(1 + chest.look, chest.pieces // 2) end),
    }
    for quality, prefix in ipairs(prefixes) do
        row[prefix .. "_pices"] = progression.ByArena(function(arena)
            return h.Round(Share(chest, quality, arena) * Pieces(chest, arena), 0.01)
        end)
        row[prefix .. "_pices_dr"] = progression.ByArena(function(arena)
            local share = Share(chest, quality, arena)
            -- The screens show the rare rate whatever it is, and hide the others where they cannot drop.
            local none = quality == 2 and "0%" or "N"
            return share > 0 and ("%g%%"):format(h.Round(share * 100, 0.1)) or none
        end)
    end
    return row
end

Table("chest", h.Map(chests, ChestRow))

-- A player's won chests run through such a cycle, so that the good ones come at a steady rate.
Table("loot_box", h.Numbered {
    { box_quality = { 3, 3, 7, 4, 3, 3, 5, 7, 3, 4, 3, 3, 7, 4, 3, 5, 3, 7, 4, 6 } },
})

local function Prices(inFirstArena)
    return progression.ByArena(function(arena) return h.Round(inFirstArena * (1 + 0.15 * (arena - 1)), 5) end)
end

Table("chest_shop", h.Grid {
    { "id", "prices",    "max_num" },
    {   12, Prices(40),          5 },
    {   13, Prices(60),          5 },
    {   16, Prices(180),         2 },
})
