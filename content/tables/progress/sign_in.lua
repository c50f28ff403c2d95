-- The kinds of sign-in, and the anniversary exchange.

local h = require "helpers"
local progression = require "progression"

local Diamonds, Gold, Experience, Skin, CrewTokens = 1, 2, 3, 4, 5
local AllParts, CaptainParts, Parts, Crew, SkinTokens = 6, 7, 8, 9, 10
local Cannon = 2

Table("new_sign", h.Numbered(h.Grid {
    { "type_id",    "reward_id", "num", "param" },
    { Gold,                   0,   300,       0 },
    { AllParts,               7,     6,       0 },
    { CaptainParts,           4,     6,       0 },
    { Diamonds,               0,    50,       0 },
    { Experience,             2,     3,       0 },
    { CrewTokens,             0,   200,       0 },
    { Skin,                   3,     1,       0 },
    { AllParts,              14,     3,       0 },
}))

Table("time_limit_sign", h.Numbered(h.Grid {
    { "type_id",    "reward_id", "num", "param" },
    { Gold,                   0,   500,       0 },
    { Parts,                  4,     5,  Cannon },
    { SkinTokens,             0,    20,       0 },
    { Experience,             2,     2,       0 },
    { Diamonds,               0,    40,       0 },
    { CaptainParts,          10,     8,       0 },
    { Crew,                  14,     1,       0 },
}))

-- The daily sign-in draws its reward from these.
local qualityOdds, qualityAmounts = { 0, 0.7, 0.24, 0.05, 0.01 }, { 0, 1, 0.5, 0.2, 0.1 }

Table("sign", h.Map(h.Grid {
    { "zh_name",       "probability", "num" },
    { "diamonds",                0.2, progression.ByArena(function(arena) return 8 + 2 * arena end) },
    { "gold",                   0.35, progression.RewardByArena(120) },
    { "ship parts",              0.3, progression.RewardByArena(5) },
    { "captain parts",          0.15, progression.RewardByArena(4) },
}, function(row, kind)
    return h.With(row, { type_id = kind, quality_prob = qualityOdds, quality_num_rate = qualityAmounts })
end))

local WeekChest = 23

Table("checkin", h.Series(1, 7, function(day)
    return {
        id = day, type = "day", number = day, gold = progression.RewardByArena(40 + 20 * day),
        gem = day % 3 == 0 and 10 or 0, chest_id = day == 7 and WeekChest or 0,
    }
end))

Table("channel_sign", h.Series(1, 7, function(day)
    return day % 2 == 1 and { id = day, type = Diamonds, num = 5 + day } or { id = day, type = Gold, num = 100 * day }
end))

-- The exchange numbers its goods in its own way.
local Goods = { Diamonds = 1, Gold = 2, CrewTokens = 3, PartsChest = 4, CaptainChest = 5, SkinTokens = 7 }

Table("sp_active", h.Numbered(h.Grid {
    { "type_id",          "reward_id", "num", "max_num", "cost" },
    { Goods.Gold,                   0,   500,        10,     10 },
    { Goods.Diamonds,               0,    20,         5,     20 },
    { Goods.CrewTokens,             0,    60,         5,     15 },
    { Goods.SkinTokens,             0,    10,         4,     25 },
    { Goods.PartsChest,             2,    10,         3,     40 },
    { Goods.CaptainChest,           3,     4,         2,     60 },
}))
