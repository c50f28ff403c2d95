-- The islands with their chains of quests, and the idle rewards, which grow with the island reached.

local h = require "helpers"
local progression = require "progression"

-- Quests name only ships and captains that the island's arena has opened.
local islands = h.Grid {
    { "arena", "playerLevel", "ship", "captain" },
    {       1,             1,      1,         2 },
    {       2,             3,      3,         1 },
    {       2,             5,      7,         5 },
    {       3,             7,      4,         4 },
    {       4,             9,      5,        10 },
    {       5,            12,      6,         7 },
    {       6,            15,     14,         8 },
    {       7,            18,      8,         9 },
    {       8,            21,     12,        12 },
    {       9,            25,     13,        13 },
}

-- The kinds of quest, in the order of their numbers.
local kindNames = {
    "battle_win", "capture_battle_win", "escort_battle_win", "get_mvp", "fleet_battle_win", "destroy_ships",
    "defeat_target_by_cannon", "defeat_target_by_torpedo1", "defeat_target_by_torpedo2", "defeat_target_by_crossbow",
    "defeat_target_with_ram", "straight_victories", "reach_scores_in_battle",
    "equip_and_win_battle", "equip_and_win_capture_battle", "equip_and_win_escort_battle", "equip_and_get_mvp",
    "equip_and_defeat_ship", "captain_equip_and_win_battle", "captain_equip_and_win_capture_battle",
    "captain_equip_and_win_escort_battle", "captain_equip_and_get_mvp", "captain_equip_and_defeat_ship",
    "upgrade_ship_to_level", "upgrade_captain_to_level", "receive_part_from_fleet_members",
    "donate_part_to_fleet_members", "recruit_level_crew_members", "gem_battle_win", "equip_and_win_gem_battle",
}
local Kind = {}
for number, name in ipairs(kindNames) do
    Kind[name] = number
end
h.Settings("adventure_type", h.With({}, Kind))

-- What sets each island apart from the others.
local specialities = {
    Kind.defeat_target_by_torpedo1, Kind.defeat_target_by_torpedo2, Kind.defeat_target_by_crossbow,
    Kind.capture_battle_win, Kind.escort_battle_win, Kind.defeat_target_with_ram, Kind.gem_battle_win,
    Kind.get_mvp, Kind.defeat_target_by_torpedo2, Kind.get_mvp,
}

local PartsChest, CaptainChest = 23, 24

local function Chain(island, number)
    local expected = progression.Arenas[island.arena]
    local gold = progression.Reward(80, number)
    local function Quest(kind, count, reward, level)
        local param = { island.ship, island.captain, level or 0, 0 }
        return h.With({ island_id = number, quest_type = kind, condition = count, param = param }, reward)
    end
    -- The ship and the captain are rewarded before a quest asks for them.
    return {
        Quest(Kind.battle_win, 1 + number // 2, { gold = gold, ships_moudle = { island.ship, 0, 3, 0, 0 } }),
        Quest(Kind.destroy_ships, 3 * number, { captains = { island.captain, 6 } }),
        Quest(Kind.defeat_target_by_cannon, 2 * number, { ships_random = { island.ship, 12 }, icon_color = 2 }),
        Quest(Kind.upgrade_ship_to_level, 1, { gem = 10 + 2 * number }, expected.shipLevel + 3),
        Quest(Kind.equip_and_win_battle, 1 + number // 3, { gold = 2 * gold, sailor_fragment = 20 * number }),
        Quest(specialities[number], 1 + number // 2, { chest_id = CaptainChest, icon_color = 2 }),
        Quest(Kind.upgrade_captain_to_level, 1, { gold = 3 * gold }, math.max(2, expected.captainLevel - 2)),
        Quest(Kind.captain_equip_and_defeat_ship, 2 + 2 * number, {
            chest_id = PartsChest, gem = 20 + 5 * number, icon_color = 3,
        }),
    }
end

local quests, islandRows = {}, {}
for number, island in ipairs(islands) do
    local chain = Chain(island, number)
    for place, quest in ipairs(chain) do
        quest.id = #quests + place
        quest.last_id = place > 1 and quest.id - 1 or 0
        quest.next_id = place < #chain and quest.id + 1 or 0
    end
    h.Append(quests, chain)
    islandRows[number] = {
        id = number, unlock_arena_lv = island.arena, unlock_player_lv = island.playerLevel, adventure_count = #chain,
    }
end

-- A player who has finished every island rests on this row, which nothing counts towards.
quests[#quests + 1] = { id = #quests + 1, island_id = #islands + 1, param = { 0 }, condition = 1 }

Table("island", islandRows)
Table("adventure", quests)

-- Idle income falls off over the hours, so that coming back pays.
local IdleHours = 8

Table("on_hook", h.Series(1, IdleHours, function(hour)
    local pace = h.Blend(1, 0.5, hour, 1, IdleHours)
    local function GoldByIsland(onFirstIsland)
        return h.Series(0, #islands, function(island)
            return progression.Reward(onFirstIsland * pace, math.max(island, 1))
        end)
    end
    return {
        id = hour, event_frequency = h.Round(180 * pace),
        online_gold = GoldByIsland(120), offline_gold = GoldByIsland(60),
    }
end))

h.Settings("on_hook_config", {
    profit_lvs = { 0, 5 * h.Minute, h.Hour, 4 * h.Hour },
    monsters_interval = 16, monsters_life = { 0, 6, 3 }, monsters_rate = { 0, 0.1, 0.9 },
    drifters_rate = { 0, 0.5, 0.3, 0.2 },
    -- What an hour may bring besides gold: parts, captain parts, diamonds, crew tokens. The next two are by quality.
    event_drop_rate = { 0, 0.4, 0.2, 0.15, 0.25 },
    parts_drop_rate = { 0, 0.8, 0.17, 0.03, 0 }, captains_drop_rate = { 0, 0.8, 0.17, 0.03, 0 },
    gem_drop_rate = { 0, 1, 3 }, sailors_drop_rate = { 0, 5, 15 }, -- least and most
})

h.Settings("octopus", { renew_time = 20 * h.Minute, event_frequency = 3, award_gem = 3 })
