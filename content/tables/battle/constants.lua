-- The global constants, and the settings of team battles.

local h = require "helpers"
local progression = require "progression"

local LeagueChest = 11

h.Settings("game_config", {
    -- A battle. The duration is the time limit of every mode but the escort.
    stronghold_dur = 3 * h.Minute, stronghold_unlock = 10, stronghold_last = 10, kill_battle_last = 10,
    rebirth_invincible_dur = 3, recovery_time = 25, hp_split_delta = 1000, fight_wait_time = 30,
    battle_reward_gold = progression.RewardByArena(60), mvp_reward_rate = 1.5,

    -- Limits that no bonus passes.
    max_speed = 45, min_main_cd = 2, min_sub_cd = 3, min_ram_cd = 4,

    -- Factors on each ship's own figures for the loss of damage over distance. The escort is fought at longer range.
    max_damage_dis_dd = 1, min_damage_per_dd = 1, max_damage_dis_qte = 1, min_damage_per_qte = 1,
    mode3_max_damage_dis_dd = 1.1, mode3_min_damage_per_dd = 1,
    mode3_max_damage_dis_qte = 1.1, mode3_min_damage_per_qte = 1,

    module_up_rate = 0.5, grade_up_rate = 0.3,

    -- A new player: training opens the weapons one by one, and the first bots hold theirs back.
    subgun_btn_unlock = 2, skill_btn_unlock = 3, training_main_cd = 3, training_torpedo_cd = 5,
    self_subgun_unlock = 0, self_skill_unlock = 0, ai_subgun_unlock = 2, ai_skill_unlock = 3,
    new_skill_cd = 18, new_skill_cd_ft = 3, npas_interval = 2,
    matching_palyer_score = { 100, 300, progression.TopScore }, matching_palyer_count = { 1, 2, 10 },
    ram_unlock_score = progression.Arenas[2].score,

    battle_ai_chat_cd = 25, battle_ai_chat_rate = 15,
    view_rotate_scale = 400, view_inertia_dur = 0.15,
    battle_net_state_dur = 2, battle_net_max_delay = 300,

    -- The menus.
    tips_num = 12, gift_dur = h.Hour, on_hook_receive_cd = h.Minute,
    league_dur = 7 * h.Day, league_box_id = LeagueChest, league_personal_rank_num = 50,
    remedy_count = 1, remedy_cost = 10, sign_active_channels = "local",
    notify_ids = { 2, 3, 4, 5, 6, 7 }, notify_open_state = 2,
    chat_report_num = 4, chat_ignore_counties = "CN,JP,KR,US,GB,DE,FR,RU", world_chat_cd = 5,
    friend_gold = 20, friend_max_num = 50,
    tavi_club = "10001", tavi_club_url = "https://club.skarnell.example/",
})

h.Settings("team_battle_config", {
    team_opt_cd = 10, diff_max_score = 600, free_score = progression.Arenas[7].score,
    battle_mic_state = 0, battle_voice_state = 1, -- silent, but hearing the team
    clan_match_sc_add_cd = 5, clan_match_ss_sub_attr = 0.1,
})
