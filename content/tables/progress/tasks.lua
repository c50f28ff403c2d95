-- Achievements, daily tasks and their rewards, and the event matches.

local h = require "helpers"
local progression = require "progression"

-- In the order of Msg.AchType. Each has three stars.
local achievements = h.Grid {
    { "zh_name",        "condition" },
    { "donation score", { 0, 50, 500, 5000 } },
    { "arena",          { 0, 2, 5, 9 } },
    { "ships built",    { 0, 3, 8, 15 } },
    { "wins",           { 0, 3, 50, 500 } },
    { "ships sunk",     { 0, 10, 200, 2000 } },
    { "best player",    { 0, 1, 20, 200 } },
    { "clans joined",   { 0, 1, 2, 3 } },
}
Table("achievement", h.Map(h.Numbered(achievements), function(row)
    return h.With(row, { gem = { 0, 10, 40, 150 }, exp = { 0, 20, 100, 500 } })
end))

-- The client counts tasks 2 to 10 by these ids, and takes 12 to 14 for battle tasks. Scores are multiples of 5.
local Daily, Battle = 1, 2

Table("new_quest", h.Grid {
    { "id", "type", "count", "score", "zh_name" },
    {    1, Daily,        1,      10, "log in" },
    {    2, Daily,        2,      15, "open battle chests" },
    {    3, Daily,        3,      10, "donate ordinary parts" },
    {    4, Daily,        1,      10, "donate rare parts" },
    {    5, Daily,        1,       5, "ask for parts" },
    {    6, Daily,        1,      10, "upgrade a ship" },
    {    7, Daily,        1,      10, "buy parts" },
    {    8, Daily,        1,      10, "recruit crew" },
    {    9, Daily,        1,      10, "collect idle rewards" },
    {   10, Daily,        1,      10, "sink the sea monster" },
    {   11, Daily,        3,      15, "fight battles" },
    {   12, Battle,       1,      15, "easy battle task" },
    {   13, Battle,       2,      20, "middling battle task" },
    {   14, Battle,       3,      25, "hard battle task" },
})

-- The kinds of battle task. `param` lists what one may ask for; the other lists run easy, middling, hard.
local wins, kills, gold = { 1, 2, 3 }, { 3, 6, 10 }, { 60, 120, 200 }

Table("quest", h.Grid {
    { "id", "param",        "condition", "gold", "zh_name" },
    {    1, { 1, 2, 3 },    wins,        gold,   "win with a ship of a size" },
    {    2, { 1, 2, 3 },    wins,        gold,   "win with a ship" },
    {    3, { 1, 2, 3, 4 }, wins,        gold,   "win with a class of ship" },
    {    4, { 1, 2, 5 },    wins,        gold,   "win with a captain" },
    {    5, { 1, 2, 3, 4 }, wins,        gold,   "win with a ship of a quality" },
    {    6, { 1, 2, 3, 4 }, wins,        gold,   "win with a captain of a quality" },
    {    7, { 0 },          wins,        gold,   "win" },
    {    8, { 1, 2, 3, 4 }, kills,       gold,   "sink ships with a class of ship" },
    {    9, { 0 },          kills,       gold,   "sink ships" },
})

local Weekly = 2
local Gold, Diamonds, Chest = 1, 2, 3

local function Award(period, score, reward)
    local nothing = progression.RewardByArena(0)
    return h.With({ type = period, need_score = score, award_gold = nothing, award_gem = nothing }, reward)
end

local function InGold(amount)
    return { award_type = Gold, award_gold = progression.RewardByArena(amount) }
end

local function InDiamonds(amount)
    return { award_type = Diamonds, award_gem = progression.ByArena(function(arena) return amount + arena end) }
end

Table("quest_award", h.Numbered {
    Award(Daily, 20, InGold(80)),
    Award(Daily, 40, InDiamonds(4)),
    Award(Daily, 60, InGold(160)),
    Award(Daily, 80, InDiamonds(9)),
    Award(Daily, 100, { award_type = Chest, award_chest_id = 2 }),
    Award(Weekly, 300, { award_type = Chest, award_chest_id = 19 }),
    Award(Weekly, 600, { award_type = Chest, award_chest_id = 20 }),
})

local Personal, Clan = 1, 2

Table("active_match", h.Numbered(h.Grid {
    { "type",   "rewards_ranking", "rewards_gem" },
    { Personal,                 1,           200 },
    { Personal,                 3,           120 },
    { Personal,                10,            60 },
    { Personal,                50,            20 },
    { Clan,                     1,           150 },
    { Clan,                     3,            90 },
    { Clan,                    10,            50 },
    { Clan,                    50,            15 },
}))

Table("active_match_quest", h.Numbered(h.Grid {
    { "note",       "condition",   "rewards_gold" },
    { "battles",    { 2, 5, 10 },  { 100, 250, 500 } },
    { "wins",       { 1, 3, 6 },   { 150, 400, 800 } },
    { "ships sunk", { 5, 15, 40 }, { 100, 300, 700 } },
}))

-- The points of the kill-mode event matches: for each of eight places, and in the ninth row for each ship sunk.
Table("kill_mode_rank", h.Map({ 30, 22, 16, 11, 7, 4, 2, 1, 2 }, function(score, rank)
    return { rank = rank, score = score }
end))
