-- The arenas, their weekly rewards, and whom a player meets in each.

local h = require "helpers"
local progression = require "progression"

local arenas = progression.Arenas

Table("arena", h.Map(arenas, function(arena, level)
    return {
        lv = level, zh_name = "[[league_lv" .. level .. "]]", score = arena.score, unlock_maps = { 1 },
        gold_reward = progression.Reward(60, level), ship_exp = progression.Reward(100, level),
    }
end))

local Personal, Clan = 1, 2

Table("league_level", h.Numbered(h.Grid {
    { "type",   "rewards_ranking", "rewards_gem" },
    { Personal,                 3,           200 },
    { Personal,                10,           100 },
    { Personal,                50,            40 },
    { Clan,                     3,           120 },
    { Clan,                    10,            60 },
    { Clan,                    30,            30 },
}))

-- Each arena is cut into bands, so that the bots grow with the player instead of in leaps.
local BandsInArena = 3

local bands = {}
for level, arena in ipairs(arenas) do
    local above = arenas[level + 1] or { score = progression.TopScore, shipLevel = progression.TopShipLevel }
    for band = 0, BandsInArena - 1 do
        local function Between(column) return h.Round(h.Blend(arena[column], above[column], band, 0, BandsInArena)) end
        local shipLevel = Between("shipLevel")
        bands[#bands + 1] = {
            score = Between("score"), shipLevel = shipLevel, captainLevel = arena.captainLevel,
            rating = h.Round(h.Blend(120, 3000, shipLevel, 1, progression.TopShipLevel)),
        }
    end
end

Table("matching", h.Map(bands, function(band, id)
    local level = band.shipLevel
    return {
        id = id, score = band.score, pr = band.rating, match_range_min = -200, match_range_max = 300,
        ordinary_level = level, rare_level = level, epic_level = level, legend_level = level,
        captains_level = h.Series(0, 4, function() return band.captainLevel end),
    }
end))

Table("expect_score", h.Map(bands, function(band, id)
    return { id = id, score = band.score, ship_q_level = progression.GradeOfLevel(band.shipLevel), pr = band.rating }
end))

Table("matching_time", h.Numbered(h.Grid {
    { "score", "wait_time_limit" },
    {       0,                 2 },
    {     600,                 3 },
    {    2100,                 4 },
}))

Table("winrate", h.Numbered(h.Grid {
    { "results", "rate", "enemy_ai_damage", "week_enemy_cnt", "week_team_cnt" },
    { "00",         0.5,               0.9,                1,               0 },
    { "000",        1.0,               0.8,                2,               0 },
    { "1111",       0.5,               1.1,                0,               1 },
}))
