-- What a player starts with, the player levels, and when each feature opens.

local h = require "helpers"

-- The first tutorial teaches the round shield, which is captain 2's.
h.Settings("player_init", { name = "船长", gold = 300, gem = 100, ship = 1, default_ship = 1, defalut_captain = 2 })

local TopLevel = 50

-- The step from level L to the next takes 20 L experience: about L wins at first.
Table("player_lv", h.Series(1, TopLevel, function(level)
    return { lv = level, exp = 10 * level * (level - 1), win_exp = 20 + level, score_exp = 5 + level // 2 }
end))

-- Something new opens with nearly each of the first ten battles.
h.Settings("unlock_sys", {
    -- Battles fought.
    sign = 1, adventure = 2, ad = 3, team_battle = 5,
    -- Arenas.
    shop = 1, gift = 1, achivement = 1, quest = 2, rank = 2, league = 2, daily_parts = 2, pve = 2, battle3 = 2,
    battle_pass = 3, battle5 = 3,
    -- Player levels.
    crew = 3, guild = 4, replaykit = 10,
    -- Best score.
    pop_window = 60,
})

local actions = {
    "login", "login again", "rejoin a battle", "exit", "tap training", "begin training", "in training",
    "end training", "tap battle", "from the adventure to battle", "tap begin", "begin stronghold", "end stronghold",
    "begin escort", "end escort",
}
Table("player_action", h.Map(actions, function(action, id) return { id = id, des = action, max_score = 300 } end))

local Diamonds, Gold, CrewTokens, Chest = 1, 2, 3, 4

h.Settings("other", {
    max_fight_count = 50, gem_gold = 15, battle_chat_cd = 3,
    battle_ad_gem = 2, battle_ad_gold_rate = 2, ad_gem_times = 5, ad_gem_once_num = 5,
    main_ad_rewards_type = { Gold, Diamonds, CrewTokens, Diamonds, Chest },
    main_ad_rewards_num = { 150, 5, 30, 10, 18 },
})

local PartsPack, CaptainPack = 4, 5

Table("new_player_score", h.Numbered(h.Grid {
    { "need_score", "type_id",   "reward_id", "num" },
    {           30, Gold,                  0,   200 },
    {           60, PartsPack,             1,    12 },
    {          100, Diamonds,              0,    30 },
    {          160, CaptainPack,           2,     6 },
    {          220, CrewTokens,            0,   100 },
    {          300, PartsPack,             2,    12 },
    {          400, Gold,                  0,  1500 },
    {          500, Diamonds,              0,    80 },
    {          600, PartsPack,             3,     8 },
    {          800, CaptainPack,           3,     6 },
}))
