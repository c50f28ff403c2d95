-- Passive skills and bonds. The id decides the effect (src/rules/Kinds.h); only the numbers are set here.

local h = require "helpers"

Table("ship_skill", h.Grid {
    { "id", "param1", "param2", "param3", "des" },
    {    1,       40,       25,        0, "below p1 % of hit points: p2 % more damage" },
    {    2,       40,       15,       25, "below p1 % of hit points: p2 % faster, p3 more critical chance" },
    {    3,       30,       70,        0, "the wreck deals p1 % of its hit points within radius p2" },
    {    4,        0,        0,        0, "shells lose nothing over distance" },
    {    5,        4,        0,        0, "a main-gun kill takes p1 seconds off the reload" },
    {    6,        6,       10,        0, "a torpedo kill takes p1 seconds off the reload and heals p2 %" },
    {    7,       10,       15,        0, "for each p1 % missing, repairs p2 % faster" },
    {    8,       15,        5,        0, "a kill heals p1 % and takes p2 seconds off the dash" },
    {    9,        8,        0,        0, "a kill takes p1 seconds off the dash" },
    {   10,       40,        0,        0, "repairs p1 % faster, and at once in a dash" },
    {   11,       25,        0,        0, "the captain recharges p1 % faster" },
    {   12,        1,        0,        0, "each sub-weapon hit heals p1 %" },
    {   13,       15,        0,        0, "sub-weapon hits heal p1 % of their damage" },
    {   14,       15,       20,        5, "shells from beyond 300 lose p1 %, and p3 % more each p2 further" },
})

-- A bond rises with the levels of two partner ships. Each number is a constant or runs {first level, last level}.
local partnerLevels = { 10, 30, 60, 100, 150 }

local bonds = h.Grid {
    { "partners", "param1",   "param2",       "param3",     "des" },
    { { 8, 14 },  { 10, 50 }, { 4, 20 },      0,            "critical hits: p1 % more, heal p2 % of the damage" },
    { { 1, 3 },   { 20, 40 }, { 20, 40 },     { 15, 35 },   "below p1 %: torpedoes p2 % faster, p3 % chance of 1.5 x" },
    { { 2, 4 },   40,         { 4, 20 },      { 5, 25 },    "below p1 %: sails p2 % and reloads p3 % faster" },
    { { 2, 3 },   40,         { 10, 30 },     0.5,          "below p1 %: p2 % chance that a hit loses the share p3" },
    { { 8, 11 },  { 2, 10 },  { 0.02, 0.10 }, 0,            "while recharging: p1 % faster, hits lose the share p2" },
    { { 2, 5 },   { 10, 30 }, 0,              0,            "a ram kill heals p1 %" },
    { { 6, 7 },   40,         { 0.5, 2.5 },   0,            "below p1 %: each sub-weapon hit heals p2 %" },
    { { 1, 3 },   40,         { 4, 20 },      { 8, 40 },    "below p1 %: p2 % faster, p3 % more sub-weapon damage" },
    { { 1, 2 },   { 10, 50 }, 0,              0,            "the salvo after a kill deals p1 % more" },
    { { 1, 7 },   40,         { 0.06, 0.30 }, { 6, 30 },    "below p1 %: hits in the window lose p2, shown as p3 %" },
    { { 4, 5 },   { 10, 30 }, { 20, 40 },     0,            "against a healthier ship: p1 % chance of p2 % more" },
    { { 5, 6 },   { 5, 25 },  { 5, 25 },      0,            "in a dash: takes p1 % less, deals p2 % more" },
    { { 11, 12 }, 40,         { 4, 20 },      0,            "below p1 %: hits heal p2 % of their damage" },
    { { 7, 9 },   10,         { 1, 5 },       0,            "for each p1 % missing, p2 % more sub-weapon damage" },
    { { 1, 7 },   { 10, 30 }, { 1, 3 },       0,            "a torpedo hit: p1 % chance of p2 seconds off the reload" },
}

-- Level 0 is no bond, and does nothing.
local function ByBondLevel(nothing, make)
    return h.Append({ nothing }, h.Series(1, #partnerLevels, make))
end

local function Strengths(range)
    return ByBondLevel(0, function(level)
        return type(range) == "table" and h.Blend(range[1], range[2], level, 1, #partnerLevels) or range
    end)
end

Table("yoke_skill", h.Map(bonds, function(bond, id)
    return {
        id = id, des = bond.des,
        yoke_ships = ByBondLevel("", function() return table.concat(bond.partners, ":") end),
        yoke_ships_lv = ByBondLevel("", function(level) return partnerLevels[level] .. ":" .. partnerLevels[level] end),
        param1 = Strengths(bond.param1), param2 = Strengths(bond.param2), param3 = Strengths(bond.param3),
    }
end))
