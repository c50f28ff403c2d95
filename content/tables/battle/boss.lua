-- The clan boss. A battle lasts a minute and a half, in which a new ship deals about 15,000.

local h = require "helpers"

h.Settings("boss_config", {
    boss_refresh_time = h.Day, boss_duration_time = 20 * h.Hour,
    battle_free_count = 3, battle_free_cd = 5 * h.Minute, battle_duration_time = 90, battle_award = 200,
    reset_cost_token = 60, reset_cost_fund = 1000,
    speed = 18, rotate_speed = 25,
    main_cannon_cnt = 2, main_shell_cnt = 4, main_range = 360, main_speed = 200, main_cd = 6, main_parameter = 1,
    sub_batch = 1, sub_cnt = 5, sub_range = 400, sub_speed = 70, sub_cd = 11, sub_off_pos = 8, sub_off_angle = 12,
})

local TopLevel = 20
local HpGrowth, DamageGrowth = 0.3, 0.09

Table("boss_lv", h.Series(1, TopLevel, function(level)
    local function Grown(first, growth) return h.Tidy(first * (1 + growth) ^ (level - 1)) end
    return {
        lv = level,
        hp = Grown(40000, HpGrowth), main_damage = Grown(24, DamageGrowth), sub_damage = Grown(300, DamageGrowth),
        hp_add_rate = HpGrowth, main_add_rate = DamageGrowth, sub_add_rate = DamageGrowth,
        kill_award_all = 8 + 2 * level, kill_award_prestige = 40 + 10 * level, drop_rate = 0.1 + 0.02 * level,
        kill_rank = { 1, 3, 10, 30 },
        kill_rank_award = h.Map({ 8, 5, 3, 1 }, function(share) return share * (4 + level) end),
    }
end))
