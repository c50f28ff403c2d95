-- The rules and layouts of the modes, and the items that float on the sea.
-- Points are world coordinates and must lie in open water on the maps that they serve. Headings are degrees, 0 north.

local h = require "helpers"

local Seats = 5
local SeatSpacing = 45

-- A line abreast round a centre. Seats count from 1, so entry 0 is unused.
local function StartLine(stage, team, x, z, heading)
    local prefix = ("birth_pos_s%d_t%d_"):format(stage, team)
    local angle = math.rad(heading)
    local function BySeat(make)
        return h.Append({ 0 }, h.Series(1, Seats, function(seat)
            return h.Round(make((seat - (Seats + 1) / 2) * SeatSpacing))
        end))
    end
    return {
        [prefix .. "x"] = BySeat(function(side) return x + side * math.cos(angle) end),
        [prefix .. "z"] = BySeat(function(side) return z - side * math.sin(angle) end),
        [prefix .. "r"] = BySeat(function() return heading end),
    }
end

-- The escort sails from south to north. Both teams move when it passes the middle. It stalls where the raiders have the
-- shorter way back to it, so they never start near its goal while it is on the way there.
local escort = { id = 1, full_path_time = 65, start_time = 120, add_time = 80, speed_factor = { 0, 1, 1.1, 1.2 } }
h.With(escort, StartLine(1, 1, 0, -500, 0))
h.With(escort, StartLine(1, 2, 0, 500, 180))
h.With(escort, StartLine(2, 1, 0, -60, 0))
h.With(escort, StartLine(2, 2, 440, 470, 225))
Table("mode3_config", { escort })

h.Settings("mode5_config", {
    birth_count = 2, star_interval = 6, drop_percent = 60, team_full = 15, last_second = 15,
    -- By map; stars land between near and far from their source.
    star_birth_pos_x = { 0, 0 }, star_birth_pos_z = { 0, 0 }, star_birth_near = { 0, 55 }, star_birth_far = { 0, 130 },
})

-- Every mode places its items at these points.
h.Settings("death_match_config", {
    win_point = 20, item_birth_interval = 12, item_point_num = 4,
    item_point_x = { 140, -140, 0, 0 }, item_point_z = { 0, 0, 140, -140 },
})

-- The weight with which an item appears, by mode.
local function InEveryMode(weight)
    return h.Append({ 0 }, h.Series(1, 7, function() return weight end))
end

local items = h.Grid {
    { "id", "dur", "param", "max_num", "rate",          "note" },
    {    1,     0,      30,         0, InEveryMode(30), "repairs param % at once" },
    {    2,    12,      25,         0, InEveryMode(20), "param % more damage" },
    {    3,    12,      25,         0, InEveryMode(20), "param % faster" },
    {    4,    12,       1,         0, InEveryMode(20), "main guns reload param seconds sooner" },
    {    5,     0,       2,        20, InEveryMode(10), "param diamonds" },
}
Table("battle_item", items)
Table("death_match_item", h.Map(items, function(item) return { tp = item.id, sp = { item.param, item.dur } } end))
