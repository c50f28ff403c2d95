-- Skins and coatings. Each ship has one full set, in one of three themes that share their materials and pictures:
-- Ships/Skins/Hull_N, Cannon_N, Sail_N and Light_N, and Skins/hull_N, cannon_N and sail_N.

local h = require "helpers"
local ships = require "fleet.ships"

local ForSkinTokens, FromBattlePass, ForTokens = 0, 1, 2
local RamType = 4

local themes = { "赤金", "寒霜", "翡翠" }

local pieces = {
    { name = "船身", material = "Hull", bonus = { add_hp = 0.02 } },
    { name = "火炮", material = "Cannon", bonus = { add_main_damage = 0.02 } },
    { name = "风帆", material = "Sail", bonus = { add_speed = 0.5 } },
}

local BattlePassShip = 5
local LegendQuality = 4

local function Skin(name, row)
    Text("ship_skin_name" .. row.id, name)
    return h.With(row, {
        name = "[[ship_skin_name" .. row.id .. "]]", zh_name = name, active = 1,
        price = row.from == ForTokens and 180 or 0,
        cost_token = row.from == ForSkinTokens and 20 * row.quality or 0,
    })
end

local skins = {}
for shipId, ship in ipairs(ships) do
    local theme = (shipId - 1) % #themes + 1
    local from = shipId == BattlePassShip and FromBattlePass or ship.quality == LegendQuality and ForTokens
    for type, piece in ipairs(pieces) do
        skins[#skins + 1] = Skin(themes[theme] .. piece.name, h.With({
            id = #skins + 1, ship_id = shipId, type = type, quality = math.max(ship.quality, 2),
            skin_material = piece.material .. "_" .. theme, icon = piece.material:lower() .. "_" .. theme,
            from = from or ForSkinTokens,
        }, piece.bonus))
    end
end

-- Rams fit every ship. 73 and 74 paint the plain ram; any other is the model Cannons/Horns_<material>.
local rams = h.Grid {
    { "id", "name",     "material", "icon",         "quality", "bonus", "from" },
    {   73, "黄铜撞角", "Horns_1",  "horns_1",              2,    0.03, ForSkinTokens },
    {   74, "寒铁撞角", "Horns_2",  "horns_2",              3,    0.04, FromBattlePass },
    {   75, "独角鲸",   "Narwhal",  "horns_narwhal",        4,    0.05, ForTokens },
}

for _, ram in ipairs(rams) do
    skins[#skins + 1] = Skin(ram.name, {
        id = ram.id, type = RamType, quality = ram.quality, skin_material = ram.material, icon = ram.icon,
        add_ram_damage = ram.bonus, from = ram.from,
    })
end
Table("ship_skin", skins)

Table("coating", h.Grid {
    { "id", "name",              "add_attr_rate", "add_speed", "dur",      "price" },
    {    1, "[[coating_name1]]",               3,         0.5, 2 * h.Hour,      10 },
    {    2, "[[coating_name2]]",               5,           1, 8 * h.Hour,      40 },
    {    3, "[[coating_name3]]",               8,         1.5, h.Day,          120 },
})
