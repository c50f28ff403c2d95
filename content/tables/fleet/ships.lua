-- The fifteen ships. Hit points and damage are given for level 1 and grow alike for all (progression.lua).
-- tests/rules/BalanceTest.cpp holds the aim: under an equal's fire any ship sinks in 10 to 20 seconds.

local h = require "helpers"
local progression = require "progression"

local Torpedo, Crossbow, Flame = 1, 2, 3

-- The sub weapons. `damage` is that of one torpedo, bolt or shell.
local function Torpedoes(weapon)
    return { type = Torpedo, damage = weapon.damage, columns = {
        sub_batch = weapon.launchers, sub_cnt = weapon.fan, sub_cd = weapon.reload, sub_range = weapon.range,
        sub_speed = weapon.speed, sub_off_angle = weapon.fan > 3 and 5 or 6, sub_off_pos = 4,
    } }
end

local function Bolts(weapon)
    return { type = Crossbow, damage = weapon.damage, columns = {
        sub_batch = 1, sub_cnt = weapon.perSecond, sub_cd = weapon.reload, sub_range = weapon.range, sub_speed = 320,
        sub_dur = weapon.burst * 2, -- firing builds up two seconds of heat a second
    } }
end

local function FirePots(weapon)
    return { type = Flame, damage = weapon.damage, columns = {
        sub_batch = 1, sub_cnt = weapon.shells, sub_cd = weapon.reload, sub_range = weapon.range, sub_speed = 170,
        sub_off_angle = weapon.radius,
    } }
end

-- guns:  `count` must match the model and GameConfig::MainGunNum. `salvo` is the damage of all shells of one firing.
--        It is full up to `near`, and `left` percent of it remain at the end of the range.
-- dash:  `ram` is the damage of the ram, `boost` the extra speed in percent.
-- stars: armour, cannon, sub weapon and ram, from 1 to 5.
local ships = {
    { -- 1: a plain one-masted sloop that forgives mistakes
        name = "海燕号", quality = 1, arena = 1, size = 1, skill = 1, bond = 4,
        hp = 3000, speed = 29, turn = 46, crit = 10, stars = { 3, 3, 3, 2 },
        guns = { count = 2, volleys = 3, salvo = 810, reload = 4, range = 340, near = 170, left = 60 },
        sub = Torpedoes { launchers = 1, fan = 3, damage = 520, reload = 9, range = 320, speed = 90 },
        dash = { ram = 600, reload = 12, seconds = 3, boost = 60 },
    },
    { -- 2: a round, high-sided cog that outlasts its enemy
        name = "铁锚号", quality = 1, arena = 1, size = 2, skill = 7, bond = 10,
        hp = 3550, speed = 25, turn = 38, crit = 5, stars = { 5, 2, 2, 3 },
        guns = { count = 2, volleys = 3, salvo = 950, reload = 5, range = 310, near = 170, left = 60 },
        sub = Torpedoes { launchers = 1, fan = 2, damage = 720, reload = 10, range = 280, speed = 80 },
        dash = { ram = 780, reload = 14, seconds = 3, boost = 60 },
    },
    { -- 3: a slim lateen-rigged raider that lives by its torpedoes
        name = "飞鱼号", quality = 1, arena = 1, size = 1, skill = 6, bond = 15,
        hp = 2650, speed = 34, turn = 56, crit = 10, stars = { 1, 1, 5, 1 },
        guns = { count = 1, volleys = 3, salvo = 430, reload = 3, range = 300, near = 150, left = 50 },
        sub = Torpedoes { launchers = 2, fan = 3, damage = 520, reload = 9, range = 340, speed = 105 },
        dash = { ram = 480, reload = 10, seconds = 3, boost = 65 },
    },
    { -- 4: a two-masted gun brig with a heavy broadside
        name = "雷鸣号", quality = 2, arena = 2, size = 2, skill = 5, bond = 9,
        hp = 3050, speed = 27, turn = 42, crit = 10, stars = { 3, 4, 1, 2 },
        guns = { count = 3, volleys = 3, salvo = 1230, reload = 5, range = 350, near = 180, left = 60 },
        sub = Torpedoes { launchers = 1, fan = 2, damage = 500, reload = 11, range = 300, speed = 85 },
        dash = { ram = 600, reload = 13, seconds = 3, boost = 55 },
    },
    { -- 5: a long-beaked schooner that is deadliest when cornered
        name = "剑鱼号", quality = 2, arena = 2, size = 2, skill = 2, bond = 2,
        hp = 2850, speed = 32, turn = 50, crit = 15, stars = { 2, 2, 4, 3 },
        guns = { count = 2, volleys = 2, salvo = 660, reload = 4, range = 320, near = 160, left = 55 },
        sub = Torpedoes { launchers = 2, fan = 2, damage = 680, reload = 10, range = 380, speed = 115 },
        dash = { ram = 680, reload = 11, seconds = 3, boost = 65 },
    },
    { -- 6: a low, broad galley built round its ram
        name = "蛮牛号", quality = 2, arena = 3, size = 2, skill = 9, bond = 6,
        hp = 3450, speed = 28, turn = 44, crit = 10, stars = { 4, 2, 2, 5 },
        guns = { count = 2, volleys = 2, salvo = 680, reload = 4, range = 300, near = 140, left = 50 },
        sub = Torpedoes { launchers = 1, fan = 3, damage = 440, reload = 10, range = 260, speed = 85 },
        dash = { ram = 1200, reload = 8, seconds = 4, boost = 85 },
    },
    { -- 7: a small outrigger that stings with its crossbow and runs
        name = "黄蜂号", quality = 1, arena = 2, size = 1, skill = 10, bond = 8,
        hp = 2700, speed = 33, turn = 58, crit = 10, stars = { 1, 1, 5, 1 },
        guns = { count = 1, volleys = 3, salvo = 420, reload = 3, range = 300, near = 150, left = 50 },
        sub = Bolts { perSecond = 5, burst = 4, damage = 88, reload = 5, range = 220 },
        dash = { ram = 480, reload = 9, seconds = 3, boost = 65 },
    },
    { -- 8: an iron-plated hulk with a glowing funnel, which blows up when it sinks
        name = "熔炉号", quality = 3, arena = 4, size = 3, skill = 3, bond = 3,
        hp = 3400, speed = 25, turn = 36, crit = 10, stars = { 4, 4, 1, 4 },
        guns = { count = 4, volleys = 2, salvo = 900, reload = 4, range = 300, near = 200, left = 55 },
        sub = Torpedoes { launchers = 1, fan = 2, damage = 480, reload = 12, range = 260, speed = 80 },
        dash = { ram = 880, reload = 14, seconds = 4, boost = 60 },
    },
    { -- 9: a tall, wide-winged clipper that shoots from beyond the others' reach
        name = "信天翁号", quality = 2, arena = 3, size = 2, skill = 4, bond = 11,
        hp = 2700, speed = 30, turn = 42, crit = 20, stars = { 1, 5, 2, 1 },
        guns = { count = 2, volleys = 2, salvo = 1080, reload = 5, range = 400, near = 260, left = 100 },
        sub = Torpedoes { launchers = 1, fan = 2, damage = 620, reload = 10, range = 400, speed = 100 },
        dash = { ram = 480, reload = 12, seconds = 3, boost = 60 },
    },
    { -- 10: a gilded three-masted ship of the line, slow and crushing
        name = "君王号", quality = 4, arena = 7, size = 3, skill = 14, bond = 5,
        hp = 3650, speed = 24, turn = 34, crit = 10, stars = { 5, 5, 1, 3 },
        guns = { count = 4, volleys = 3, salvo = 1480, reload = 7, range = 380, near = 200, left = 65 },
        sub = Torpedoes { launchers = 1, fan = 5, damage = 280, reload = 14, range = 300, speed = 80 },
        dash = { ram = 780, reload = 15, seconds = 3, boost = 55 },
    },
    { -- 11: a junk with battened sails and a dragon's head, made for its captain
        name = "玉龙号", quality = 3, arena = 5, size = 3, skill = 11, bond = 14,
        hp = 3250, speed = 27, turn = 42, crit = 10, stars = { 4, 3, 3, 2 },
        guns = { count = 3, volleys = 2, salvo = 850, reload = 5, range = 340, near = 170, left = 60 },
        sub = Bolts { perSecond = 3, burst = 5, damage = 96, reload = 6, range = 260 },
        dash = { ram = 620, reload = 13, seconds = 3, boost = 55 },
    },
    { -- 12: a black and white longship with a fin-shaped sail, which fights on the run
        name = "虎鲸号", quality = 3, arena = 5, size = 2, skill = 8, bond = 12,
        hp = 3100, speed = 31, turn = 50, crit = 10, stars = { 3, 2, 4, 4 },
        guns = { count = 2, volleys = 3, salvo = 660, reload = 4, range = 310, near = 160, left = 55 },
        sub = Torpedoes { launchers = 2, fan = 3, damage = 400, reload = 11, range = 280, speed = 100 },
        dash = { ram = 950, reload = 9, seconds = 4, boost = 70 },
    },
    { -- 13: a tattered, pale-glowing galleon whose bolts drain life
        name = "幽灵号", quality = 4, arena = 6, size = 2, skill = 13, bond = 13,
        hp = 2950, speed = 31, turn = 48, crit = 15, stars = { 2, 3, 5, 2 },
        guns = { count = 3, volleys = 2, salvo = 660, reload = 4, range = 330, near = 160, left = 55 },
        sub = Bolts { perSecond = 6, burst = 3, damage = 82, reload = 5, range = 230 },
        dash = { ram = 560, reload = 11, seconds = 3, boost = 60 },
    },
    { -- 14: a squat, scaly fire boat that must get close
        name = "火蜥号", quality = 3, arena = 4, size = 1, skill = 12, bond = 7,
        hp = 3000, speed = 31, turn = 52, crit = 10, stars = { 3, 1, 5, 2 },
        guns = { count = 1, volleys = 3, salvo = 400, reload = 3, range = 300, near = 150, left = 50 },
        sub = FirePots { shells = 4, damage = 330, reload = 6, range = 190, radius = 24 },
        dash = { ram = 620, reload = 10, seconds = 3, boost = 65 },
    },
    { -- 15: a crimson carrack with feathered sails, which rains fire
        name = "朱雀号", quality = 4, arena = 8, size = 3, skill = 2, bond = 1,
        hp = 3100, speed = 28, turn = 44, crit = 25, stars = { 3, 3, 4, 2 },
        guns = { count = 3, volleys = 3, salvo = 820, reload = 5, range = 350, near = 170, left = 60 },
        sub = FirePots { shells = 6, damage = 230, reload = 9, range = 250, radius = 28 },
        dash = { ram = 620, reload = 12, seconds = 3, boost = 60 },
    },
}

local function ByLevel(base)
    return h.Series(0, progression.TopShipLevel, function(level)
        return h.Round(base * progression.LevelFactor(level))
    end)
end

local function ByGrade(base)
    return h.Series(0, progression.TopGrade, function(grade) return h.Round(base * progression.GradeBonus(grade)) end)
end

-- 1 below the first bound, 3 from the second on.
local function Rating(value, middle, high)
    return value >= high and 3 or value >= middle and 2 or 1
end

local function ShipRow(ship, id)
    local guns, dash, stars = ship.guns, ship.dash, ship.stars
    local shell = guns.salvo / (guns.count * guns.volleys)
    local pace = Rating(ship.speed, 27, 31)
    return h.With({
        id = id, quality = ship.quality, type = ship.sub.type, unlock_arena = ship.arena, ship_size = ship.size,
        name = "[[ship_name" .. id .. "]]", des = "[[ship_des" .. id .. "]]", zh_name = ship.name,
        skill_id = ship.skill, yoke_skill_id = ship.bond,
        speed = ship.speed, rotate_speed = ship.turn, rotate_speed_down = 0.95 - 0.05 * ship.size,
        speed_up_cd = dash.reload, speed_up_dur = dash.seconds, speed_up_per1 = dash.boost, speed_up_per2 = 30,
        main_cd = guns.reload, main_range = guns.range, main_cnt = guns.volleys, main_speed = 260,
        max_damage_dis_qte = guns.near, min_damage_per_qte = guns.left, min_damage_per_dd = guns.left,
        crit_probability = ship.crit, crit_damage = 1.5,
        hps = ByLevel(ship.hp), hps_start_up = ByGrade(ship.hp),
        damages = ByLevel(shell), damages_start_up = ByGrade(shell),
        sub_damages = ByLevel(ship.sub.damage), sub_damages_start_up = ByGrade(ship.sub.damage),
        horns_damages = ByLevel(dash.ram), horns_damages_start_up = ByGrade(dash.ram),
        parts_star = { pace, stars[1], stars[2], stars[3], stars[4], Rating(ship.turn, 42, 50), pace },
    }, ship.sub.columns)
end

for id, ship in ipairs(ships) do
    Text("ship_name" .. id, ship.name)
end
Table("ships", h.Map(ships, ShipRow))

-- The attribute chart shows ships at their highest level. Each axis ends a little beyond the best ship.
local function AtTop(base)
    return h.Tidy(base * progression.Strength(progression.TopShipLevel))
end

h.Settings("attr_config", {
    min_hp = AtTop(1800), max_hp = AtTop(3800),
    min_damage = 0, max_damage = AtTop(1800),
    min_torpedo_damage = 0, max_torpedo_damage = AtTop(2200),
    min_sub_damage = 0, max_sub_damage = AtTop(3700),
    min_flame_damage = 0, max_flame_damage = AtTop(1550),
    min_ram_damage = 0, max_ram_damage = AtTop(1250),
    min_speed = 16, max_speed = 35,
    min_pr = 100, max_pr = 3000,
})

return ships
