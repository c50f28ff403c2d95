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

-- The player sails alone and is not repaired between levels unless he takes a repair for his buff, so a level is
-- fought against a few ships that are well weaker than the fleet that the chapter's arena expects. Under the same
-- driver, a fight against one equal ship costs about half of the hull. Strength is that of progression.Strength, and
-- cannot fall below a ship's of level 1: the first chapters, whose fleets are hardly stronger than that, have fewer
-- ships in a level instead, and there the buffs of the run tip the scales.
local FirstShare, LastShare = 0.7, 0.8 -- of the expected strength, over the ordinary levels of a chapter
local LeaderShare = 0.9 -- the marked ship of every fifth level
local mostEnemies = { 1, 1.5, 2 } -- in the last level, by chapter; 3 in the later ones
local EnemyBend = 2 -- the later in the chapter, the faster the enemies grow in number
local EnemyNames = 8
local seats = { 3, 1, 5 }

local function EnemiesIn(chapter, level)
    local share = ((level - 1) / (LevelsInChapter - 1)) ^ EnemyBend
    return 1 + h.Round(((mostEnemies[chapter] or 3) - 1) * share)
end

-- The lowest level that has that strength.
local function LevelOfStrength(strength)
    local level = 1
    while level < progression.TopShipLevel and progression.Strength(level) < strength do
        level = level + 1
    end
    return level
end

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
    local arenaLevel = progression.Arenas[chapter].shipLevel
    local expected = progression.Strength(arenaLevel)
    local ordinary = LevelOfStrength(expected * h.Blend(FirstShare, LastShare, level, 1, LevelsInChapter))
    local hasLeader = level % LevelsToReward == 0
    local fleet = ShipsOfArena(chapter)
    local function ByEnemy(make) return h.Series(1, EnemiesIn(chapter, level), make) end
    local function IsLeader(enemy) return hasLeader and enemy == 1 end
    local function Name(enemy)
        return IsLeader(enemy) and "pve_boss_name" .. chapter or "pve_enemy_name" .. (level + enemy) % EnemyNames + 1
    end
    return h.With({
        area = chapter, level = level, ship_lv = arenaLevel, map_id = (chapter - 1) % Scenes + 1, self_pos = 3,
        ai_ship_id = ByEnemy(function(enemy) return fleet[(chapter + level + 2 * enemy) % #fleet + 1] end),
        ai_ship_lv = ByEnemy(function(enemy)
            return IsLeader(enemy) and math.max(ordinary + 1, LevelOfStrength(expected * LeaderShare)) or ordinary
        end),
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
    battle_dur_time = 15 * h.Minute, rebirth_gem = 20, rebirth_remaining = 10,
    ad_interval = 3, ad_rate = 0.3, ad_recover_hp_rate = 60,
    f_mode_times = 3, f_mode_enemy_start_lv = 200, f_mode_enemy_add_lv = 20, extra_lv_add = 0.005,
    f_mode_reward_level = 5, f_mode_reward_gem = 30, f_mode_bester_reward = 100,
})

-- The plain buffs are strong: in the first chapters nothing else lifts the player above enemies of his own level.
Table("pve_buff", h.Grid {
    { "id", "param", "max_count", "note" },
    {    1,      50,           5, "main-gun damage" },
    {    2,      50,           5, "sub-weapon damage" },
    {    3,      40,           5, "ram damage" },
    {    4,      50,           5, "hit points" },
    {    5,       1,           2, "main-gun reload, down to max_count seconds" },
    {    6,       2,           3, "sub-weapon reload, down to max_count seconds" },
    {    7,       2,           4, "dash cool-down, down to max_count seconds" },
    {    8,       3,          45, "speed, up to max_count" },
    {    9,      15,         100, "critical chance, up to max_count" },
    {   10,      50,         400, "critical damage, up to max_count percent" },
    {   11,      20,           3, "heals a share of the damage dealt" },
    {   12,      30,           1, "the same, stronger and only once" },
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
