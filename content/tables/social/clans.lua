-- Clans: their rules, levels, shop, gifts and donations.

local h = require "helpers"
local progression = require "progression"

local DeputyLeader = 3

h.Settings("clan", {
    create_price = 50, rename_price = 200, max_member = 30, super_job = DeputyLeader, join_clan_cd = h.Day,
    battle_room_dur = 5 * h.Minute, clan_battle_tip_time = 10 * h.Minute, open_boss_battle = 1,
    clan_battle_win_gem = 5, clan_battle_lose_gem = 2, join_battle_reward = 10,
    sign_reward_token = 20, sign_reward_prestige = 10, contribution_times = 3,
    wage_gold = 300, wage_cost = 100,
    clan_token_price = 10, clan_token_buy_prestige = 20, refresh_shop_cost = 300,
})

local TopLevel = 5

Table("clan_lvup", h.Series(1, TopLevel, function(level)
    return {
        lv = level, cost_fund = h.Tidy(500 * 3 ^ (level - 1)), cost_token = 10 * (level - 1),
        wage_max_count = level, wage_need_min_prestige = 100 * level,
    }
end))

-- In order: an advert, gold, diamonds, tokens.
Table("contribution", h.Numbered(h.Grid {
    { "cost", "get_fund", "get_clan_token" },
    {      0,         20,               10 },
    {    300,         30,               15 },
    {     20,         60,               30 },
    {     30,        100,               50 },
}))

local Diamonds, Gold, CrewTokens, PartsChest, CaptainChest = 1, 2, 3, 4, 5

local function Stock(perLevel)
    return h.Series(0, TopLevel, function(level) return perLevel * math.max(level, 1) end)
end

Table("clan_shop", h.Numbered(h.Grid {
    { "type",       "num", "chestId", "cost", "max_num", "personal_max_num" },
    { Gold,           400,         0,     20, Stock(20),                  3 },
    { CrewTokens,      50,         0,     30, Stock(15),                  2 },
    { Diamonds,        20,         0,     60, Stock(10),                  1 },
    { PartsChest,       1,        23,     60, Stock(10),                  2 },
    { CaptainChest,     1,        24,     80, Stock(8),                   1 },
    { PartsChest,       1,        16,    400, Stock(2),                   1 },
}))

Table("clan_gift", h.Numbered(h.Grid {
    { "cost", "gem", "gift_gem" },
    {     60,    60,          2 },
    {    300,   300,         10 },
    {    680,   680,         25 },
}))

-- A quality can be asked for from the arena in which it appears.
local function Amounts(quality, inFirstArena)
    return progression.ByArena(function(arena)
        local opened = progression.FirstArenaOfQuality[quality]
        return arena < opened and 0 or math.ceil(inFirstArena * (1 + 0.3 * (arena - opened)))
    end)
end

local requests = {
    ordinary = Amounts(1, 6), rare = Amounts(2, 3), epic = Amounts(3, 1), legend = Amounts(4, 0),
}

-- A request takes donations until it holds as many as a donor of its arena may give, so that it can fill.
-- Anybody may give what he has, whatever his arena.
local function Caps(sizes)
    return h.Map(sizes, function(size) return math.max(size, 1) end)
end

h.Settings("donate", {
    request_cd = 4 * h.Hour, quest_dur = 12 * h.Hour, new_guild_cd = h.Hour,
    request_ordinary = requests.ordinary, request_rare = requests.rare, request_epic = requests.epic,
    request_legend = requests.legend,
    donate_ordinary = Caps(requests.ordinary), donate_rare = Caps(requests.rare), donate_epic = Caps(requests.epic),
    donate_legend = Caps(requests.legend),
    reward_contribution = { 0, 2, 6, 20, 60 }, reward_exp = 2,
    quest_score = 5, diff_rate = 3, daily_max_score = 500,
})
