-- The ten chapters and the endless one.
-- Every chapter scene has five start points for each side, south and north of z = -250 and 250, and six islets that
-- a level may place. The layouts keep them between the two lines.

local h = require "helpers"
local progression = require "progression"
local ships = require "fleet.ships"

local Chapters = 10
local LevelsInChapter = 10
local LevelsToReward = 5
local Scenes = 4 -- the fifth is the endless chapter's

local layouts = h.Grid {
    { "show_item_index", "show_item_x",              "show_item_z" },
    { { 1, 2 },          { -170, 170 },              { 0, 0 } },
    { { 3 },             { 0 },                      { 0 } },
    { { 1, 4, 5 },       { -220, 0, 220 },           { 70, -60, 70 } },
    { { 2, 3, 6 },       { -240, -20, 200 },         { -90, 0, 90 } },
    { { 1, 2, 4, 5 },    { -130, 130, -300, 300 },   { 80, -80, -80, 80 } },
    { { 3, 4, 5, 6 },    { -110, 110, -320, 320 },   { 0, 0, 60, -60 } },
}
Table("pve_fm_map_info", h.Map(layouts, function(layout, id) return h.With({ id = id }, layout) end))

-- The player sails alone and is not repaired between levels, so the enemies are few and lag well behind.
local enemiesInLevel = { 1, 1, 2, 1, 2, 1, 2, 2, 2, 3 }
local EnemyLag = 0.6
local EnemyNames = 8
local seats = { 3, 1, 5 }

local function ShipsOfArena(arena)
    local ids = {}
    for id, ship in ipairs(ships) do
        if ship.arena <= arena then
            ids[#ids + 1] = id
        end
    end
    return ids
end

local function Level(chapter, level)
    local expected = progression.Arenas[chapter].shipLevel
    local ordinary = math.max(1, h.Round(expected * EnemyLag) + level // 2)
    local hasBoss = level % LevelsToReward == 0
    local fleet = ShipsOfArena(chapter)
    local function ByEnemy(make) return h.Series(1, enemiesInLevel[level], make) end
    local function Name(enemy)
        return hasBoss and enemy == 1 and "pve_boss_name" .. chapter
            or "pve_enemy_name" .. (level + enemy) % EnemyNames + 1
    end
    return h.With({
        area = chapter, level = level, ship_lv = expected, map_id = (chapter - 1) % Scenes + 1, self_pos = 3,
        ai_ship_id = ByEnemy(function(enemy) return fleet[(chapter + level + 2 * enemy) % #fleet + 1] end),
        ai_ship_lv = ByEnemy(function(enemy) return hasBoss and enemy == 1 and expected + level or ordinary end),
        ai_ship_pos = ByEnemy(function(enemy) return seats[enemy] end),
        ai_ship_name = table.concat(ByEnemy(Name), ","),
    }, layouts[(chapter + level) % #layouts + 1])
end

local levels = {}
for chapter = 1, Chapters do
    h.Append(levels, h.Series(1, LevelsInChapter, function(level) return Level(chapter, level) end))
end
Table("pve", h.Numbered(levels))

Table("pve_reward", h.Series(1, Chapters, function(chapter)
    return {
        id = chapter, level = { 2, LevelsToReward, LevelsInChapter },
        reward_gem = { 5 + chapter, 10 + 2 * chapter, 25 + 5 * chapter },
    }
end))

h.Settings("pve_config", {
    battle_dur_time = 10 * h.Minute, rebirth_gem = 20, rebirth_remaining = 10,
    ad_interval = 3, ad_rate = 0.3, ad_recover_hp_rate = 60,
    f_mode_times = 3, f_mode_enemy_start_lv = 200, f_mode_enemy_add_lv = 20, extra_lv_add = 0.005,
    f_mode_reward_level = 5, f_mode_reward_gem = 30, f_mode_bester_reward = 100,
})

Table("pve_buff", h.Grid {
    { "id", "param", "max_count", "note" },
    {    1,      25,           5, "main-gun damage" },
    {    2,      25,           5, "sub-weapon damage" },
    {    3,      40,           5, "ram damage" },
    {    4,      25,           5, "hit points" },
    {    5,       1,           2, "main-gun reload, down to max_count seconds" },
    {    6,       2,           3, "sub-weapon reload, down to max_count seconds" },
    {    7,       2,           4, "dash cool-down, down to max_count seconds" },
    {    8,       3,          45, "speed, up to max_count" },
    {    9,      15,         100, "critical chance, up to max_count" },
    {   10,      50,         400, "critical damage, up to max_count percent" },
    {   11,      10,           3, "heals a share of the damage dealt" },
    {   12,      20,           1, "the same, stronger and only once" },
    {   13,      40,           3, "damage against crossbow ships" },
    {   14,      30,           3, "damage against single-torpedo ships" },
    {   15,      40,           3, "damage against double-torpedo ships" },
    {   16,      40,           3, "damage against flame ships" },
    {   17,       1,           2, "each hit adds a share of the target's hit points" },
    {   18,      25,           3, "returns a share of the damage taken" },
    {   19,      25,           3, "one enemy starts a level damaged" },
})

Table("pve_f_mode_rank", h.Numbered(h.Grid {
    { "rank", "reward_gem" },
    {      1,          300 },
    {      2,          200 },
    {      3,          150 },
    {     10,          100 },
    {     50,           60 },
    {    200,           30 },
    {   1000,           10 },
}))
