-- Crew cards: one trade for each attribute, in five ranks, and three legends with two attributes.
-- A card's id is its attribute code times ten, plus its level.

local h = require "helpers"

local Attack, Hull, Reload = 1, 2, 3 -- the rows of a form

-- In the order of the attribute codes. `step` is what each level of the card adds; a row holds ten cards.
local trades = h.Grid {
    { "column",                  "step", "color", "icon",       "name" },
    { "hp_max",                     0.4,    Hull, "carpenter",  "船匠" },
    { "hp_recover",                   1,    Hull, "carpenter",  "堵漏手" },
    { "speed_up",                   0.1,    Hull, "navigator",  "操帆手" },
    { "cannon_range",                 1,    Hull, "navigator",  "瞭望手" },
    { "cannon_crits",               0.4,  Attack, "gunner",     "炮手" },
    { "cannon_cooldown",           0.02,  Reload, "gunner",     "装弹手" },
    { "single_torpedo_crits",       0.5,  Attack, "torpedoman", "鱼雷手" },
    { "single_torpedo_cooldown",   0.05,  Reload, "torpedoman", "运雷工" },
    { "single_torpedo_speedup",     0.5,    Hull, "torpedoman", "发条匠" },
    { "double_torpedo_crits",       0.5,  Attack, "torpedoman", "双雷手" },
    { "double_torpedo_cooldown",   0.04,  Reload, "torpedoman", "绞盘工" },
    { "double_torpedo_speedup",     0.5,    Hull, "torpedoman", "齿轮匠" },
    { "crossbow_crits",             0.4,  Attack, "archer",     "弩手" },
    { "crossbow_cooldown",         0.04,  Reload, "archer",     "上弦手" },
    { "crossbow_superheat",        0.06,  Reload, "archer",     "浇水工" },
    { "crossbow_firing_rate",     0.003,  Attack, "archer",     "连弩手" },
    { "horns_crits",                0.6,  Attack, "boatswain",  "冲角手" },
    { "horns_cooldown",            0.06,  Reload, "boatswain",  "鼓手" },
    { "horns_duration",            0.03,    Hull, "boatswain",  "桨手" },
    { "flame_crits",                0.4,  Attack, "alchemist",  "火油手" },
    { "flame_cooldown",            0.04,  Reload, "alchemist",  "司炉" },
    { "flame_speedup",                1,    Hull, "alchemist",  "风箱手" },
}

local ranks = { "见习", "熟练", "资深", "精英", "王牌" }
local LegendLevel = #ranks + 1

local legends = {
    { name = "神炮手阿岚", codes = { 5, 4 } },
    { name = "不沉的老霍", codes = { 1, 2 } },
    { name = "快手小七", codes = { 6, 18 } },
}

local function Card(name, level, codes)
    local trade = trades[codes[1]]
    local card = { id = codes[1] * 10 + level, level = level, color = trade.color, icon_name = trade.icon }
    card.column_number = codes
    for _, code in ipairs(codes) do
        card[trades[code].column] = trades[code].step * math.min(level, #ranks)
    end
    Text("sailor_name" .. card.id, name)
    return card
end

local cards = {}
for code, trade in ipairs(trades) do
    h.Append(cards, h.Map(ranks, function(rank, level) return Card(rank .. trade.name, level, { code }) end))
end
h.Append(cards, h.Map(legends, function(legend) return Card(legend.name, LegendLevel, legend.codes) end))
Table("sailor", cards)

h.Settings("sailor_config", {
    -- By card level:            -      1      2      3      4      5      6
    sailor_enlist =            { 0,    20,    60,   200,   600,  1800,  5000 },
    sailor_dismiss =           { 0,     5,    15,    50,   150,   450,  1250 },
    gold_probability =         { 0,  0.70,  0.25,  0.05,     0,     0,     0 },
    gold_quintic_probability = { 0,  0.60,  0.30,  0.09,  0.01,     0,     0 },
    gem_probability =          { 0,     0,  0.55,  0.33,  0.10,  0.02,     0 },
    gem_quintic_probability =  { 0,     0,  0.45,  0.38,  0.13,  0.03,  0.01 },
    gold_once = 300, gold_quintic = 1400, gold_once_freetime = 8 * h.Hour,
    gem_once = 30, gem_quintic = 140, gem_once_freetime = 2 * h.Day,
})

-- The three rows open in turn, a slot with each player level; the first slot of each is open from the start.
local SlotsInRow = 10

Table("sailor_unlock", h.Series(1, 3 * SlotsInRow, function(slot)
    local row, place = (slot - 1) // SlotsInRow, (slot - 1) % SlotsInRow
    return { unlock_num = slot, player_level = place == 0 and 1 or 2 + 3 * place + row, gem_unlock = 40 * place }
end))
