-- The sixteen captains; captain N has skill N (src/rules/Kinds.h).
-- Each of sp1, sp2, sp3 and cd is a constant or runs {level 1, top level}. "Damage" is a percent of the target's hit
-- points, so that a skill keeps its weight as ships grow. Shields and the turret have plain hit points.

local h = require "helpers"
local progression = require "progression"

local captains = {
    { -- fire ring: radius, damage
        name = "红胡子巴洛", quality = 1, arena = 1, sp1 = { 90, 135 }, sp2 = { 16, 25 }, cd = { 24, 18 },
    },
    { -- round shield: seconds, hit points
        name = "老舵手柯本", quality = 1, arena = 1, sp1 = { 5, 7.7 }, sp2 = { 900, 3600 }, cd = { 24, 18 },
    },
    { -- shield wall: seconds, hit points
        name = "铁壁葛兰", quality = 1, arena = 2, sp1 = { 8, 12.5 }, sp2 = { 1600, 6100 }, cd = { 24, 18 },
    },
    { -- freezing shot: seconds, damage
        name = "霜女伊薇", quality = 2, arena = 2, sp1 = { 2, 2.9 }, sp2 = { 4, 8.5 }, cd = { 26, 20 }, speed = 220,
    },
    { -- healing: seconds; sp2 / sp1 percent at once; sp3 percent over the time
        name = "船医米娅", quality = 1, arena = 1, sp1 = 5, sp2 = 50, sp3 = { 15, 33 }, cd = { 26, 20 }, speed = 220,
    },
    { -- slowing shot: seconds, damage
        name = "渔夫老莫", quality = 1, arena = 3, sp1 = { 4, 5.8 }, sp2 = { 8, 17 }, cd = { 20, 14 }, speed = 220,
    },
    { -- mines: seconds afloat, damage, charges
        name = "火药皮普", quality = 2, arena = 3, sp1 = { 30, 48 }, sp2 = { 18, 27 }, sp3 = { 2, 4 }, cd = { 18, 14 },
        wholeCharges = true,
    },
    { -- shock wave: damage
        name = "怒涛塔努", quality = 2, arena = 4, sp2 = { 20, 29 }, cd = { 26, 20 }, range = 450,
    },
    { -- invisibility: seconds, seconds shown after a hit
        name = "雾影小夜", quality = 3, arena = 4, sp1 = { 7, 11.5 }, sp2 = { 1.4, 0.5 }, cd = { 24, 18 },
    },
    { -- rage: seconds, percent more main-gun damage
        name = "狂徒乌戈", quality = 2, arena = 2, sp1 = { 7, 9.7 }, sp2 = { 35, 62 }, cd = { 26, 20 },
    },
    { -- turret: seconds, damage of a shell, seconds between shells
        name = "工匠朵拉", quality = 3, arena = 5, sp1 = { 10, 14.5 }, sp2 = { 140, 410 }, sp3 = 1.2, cd = { 28, 22 },
        range = 240,
    },
    { -- nova: damage to foes, percent healed on friends
        name = "星见露娜", quality = 3, arena = 5, sp2 = { 12, 21 }, sp3 = { 10, 19 }, cd = { 28, 22 }, range = 130,
    },
    { -- shark: damage at the start, damage at the end of its run
        name = "驯鲨人凯洛", quality = 4, arena = 6, sp2 = { 18, 27 }, sp3 = { 36, 54 }, cd = { 28, 22 },
        range = 520, speed = 150,
    },
    { -- sealing shot: seconds, damage
        name = "巫婆莫拉", quality = 3, arena = 6, sp1 = { 5, 7.7 }, sp2 = { 10, 19 }, cd = { 22, 16 }, speed = 240,
    },
    { -- counter shield: percent absorbed, percent returned, seconds
        name = "镜骑士雷恩", quality = 4, arena = 7, sp1 = { 30, 48 }, sp2 = { 40, 67 }, sp3 = { 4, 5.8 }, cd = { 26, 20 },
    },
    { -- blessing: seconds, percent absorbed
        name = "海歌瑟琳", quality = 4, arena = 8, sp1 = { 6, 8.7 }, sp2 = { 30, 48 }, cd = { 24, 18 }, speed = 220,
    },
}

-- Entry 0 repeats level 1.
local function ByLevel(range, step)
    return h.Series(0, progression.TopCaptainLevel, function(level)
        if type(range) ~= "table" then
            return range or 0
        end
        return h.Round(h.Blend(range[1], range[2], level, 1, progression.TopCaptainLevel), step)
    end)
end

Table("captains", h.Map(captains, function(captain, id)
    Text("captain" .. id, captain.name)
    return {
        id = id, quality = captain.quality, unlock_arena = captain.arena, zh_name = captain.name,
        name = "[[captain" .. id .. "]]", des = "[[captain_skill_des" .. id .. "]]",
        sp1 = ByLevel(captain.sp1, 0.1), sp2 = ByLevel(captain.sp2, 0.1),
        sp3 = ByLevel(captain.sp3, captain.wholeCharges and 1 or 0.1),
        cd = ByLevel(captain.cd, 1), range = captain.range, bullet_speed = captain.speed,
    }
end))

-- For an ordinary captain, by the level reached; a captain is hired at level 1.
local parts = { 4, 4, 6, 12, 24, 45, 80, 130, 200, 300, 420 }
local gold = { 80, 80, 150, 400, 900, 1800, 3200, 5500, 9000, 14000, 21000 }

local costs = h.Grid {
    { "parts", "gold", "partPrice" },
    {     1.0,    1.0,          10 },
    {     0.6,    1.5,          30 },
    {     0.3,    2.0,         100 },
    {    0.12,    3.0,         400 },
}

Table("captain_cost", h.Map(costs, function(cost, quality)
    return {
        quality = quality, need_token = cost.partPrice, sell_get = cost.partPrice // 2,
        lv_pices = h.Map(parts, function(count) return h.Tidy(math.ceil(count * cost.parts)) end),
        lv_prices = h.Map(gold, function(price) return h.Tidy(price * cost.gold) end),
    }
end))
