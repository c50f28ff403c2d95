-- The shop's shelves. One yuan buys ten tokens, a token is worth a diamond, and a diamond about fifteen gold.

local h = require "helpers"
local progression = require "progression"

Table("token_shop", h.Map({ 6, 30, 68, 128, 328, 648 }, function(yuan, id)
    local tokens = 10 * yuan
    return {
        id = id, product_id = "skarnell.tokens." .. tokens, num = tokens, price_rmb = yuan .. "元",
        extra_num = h.Tidy(tokens * 0.03 * (id - 1)),
    }
end))

Table("exchange_diamond", h.Numbered(h.Grid {
    { "token", "gem" },
    {      60,    60 },
    {     300,   320 },
    {     680,   750 },
    {    1280,  1450 },
    {    3280,  3850 },
    {    6480,  8000 },
}))

Table("exchange_shop", h.Numbered(h.Grid {
    { "gem", "gold" },
    {    40,    600 },
    {   300,   5000 },
    {  1500,  28000 },
}))

local function PackSizes(inFirstArena)
    return progression.ByArena(function(arena) return math.ceil(inFirstArena * (1 + 0.4 * (arena - 1))) end)
end

-- By ship quality.
Table("daily_parts", h.Grid {
    { "id", "price", "num" },
    {    1,       2, PackSizes(4) },
    {    2,       5, PackSizes(2) },
    {    3,      20, PackSizes(0.8) },
    {    4,      80, PackSizes(0.3) },
})

Table("moudle_shop", h.Grid {
    { "id", "price", "weight", "max_rate", "max_quality", "num" },
    {    1,      20,       60,          3,             1, PackSizes(4) },
    {    2,      60,       30,          3,             2, PackSizes(2) },
    {    3,     300,        9,          2,             3, PackSizes(0.8) },
    {    4,    1500,        1,          1,             4, PackSizes(0.3) },
})

Table("free_awards", h.Numbered(h.Grid {
    { "zh_name",     "weight", "num" },
    { "diamonds",          20,     5 },
    { "gold",              55,   100 },
    { "crew tokens",       25,    20 },
}))

local Diamonds, Gold, CrewTokens, PartsChest, CaptainChest = 1, 2, 3, 4, 5

Table("season_shop", h.Numbered(h.Grid {
    { "type",       "num", "chestId", "token", "max_num" },
    { Diamonds,        50,         0,     100,         3 },
    { Gold,          1000,         0,      80,         5 },
    { CrewTokens,     100,         0,      80,         5 },
    { PartsChest,       1,        12,      90,         5 },
    { CaptainChest,     1,        13,     130,         3 },
    { PartsChest,       1,        16,     400,         1 },
}))

h.Settings("rename_cost", { times = 0, cost = 100 })
