-- The clan boss. A battle lasts a minute and a half, in which a ship deals about 12,000 times its strength
-- (progression.Strength) and, if it is the ship that the boss's level expects, sinks at about the end.

local h = require "helpers"
local progression = require "progression"

h.Settings("boss_config", {
    boss_refresh_time = h.Day, boss_duration_time = 20 * h.Hour,
    battle_free_count = 3, battle_free_cd = 5 * h.Minute, battle_duration_time = 90, battle_award = 200,
    reset_cost_token = 60, reset_cost_fund = 1000,
    speed = 18, rotate_speed = 25,
    main_cannon_cnt = 2, main_shell_cnt = 4, main_range = 360, main_speed = 200, main_cd = 6, main_parameter = 1,
    sub_batch = 1, sub_cnt = 5, sub_range = 400, sub_speed = 70, sub_cd = 11, sub_off_pos = 8, sub_off_angle = 12,
})

local TopLevel = 20
-- The boss of level L expects the fleet of arena L / 2, rounded up.
local LevelsInArena = 2
local DamageInABattle = 12000
-- A day's free battles sink the first boss; later ones take longer.
local FirstBattles, MoreBattlesALevel = 3, 0.25
local ShellDamage, TorpedoDamage = 22, 280

local function ExpectedStrength(level)
    local arena = math.min((level + LevelsInArena - 1) // LevelsInArena, #progression.Arenas)
    return progression.Strength(progression.Arenas[arena].shipLevel)
end

local function HP(level)
    local battles = FirstBattles + MoreBattlesALevel * (level - 1)
    return h.Tidy(DamageInABattle * ExpectedStrength(level) * battles)
end

-- The rise over the level before. Neither the client nor the server reads it.
local function Growth(of, level)
    return level == 1 and 0 or h.Round(of(level) / of(level - 1) - 1, 0.01)
end

Table("boss_lv", h.Series(1, TopLevel, function(level)
    local function Damage(first) return h.Round(first * ExpectedStrength(level)) end
    local damageGrowth = Growth(ExpectedStrength, level)
    return {
        lv = level,
        hp = HP(level), main_damage = Damage(ShellDamage), sub_damage = Damage(TorpedoDamage),
        hp_add_rate = Growth(HP, level), main_add_rate = damageGrowth, sub_add_rate = damageGrowth,
        kill_award_all = 8 + 2 * level, kill_award_prestige = 40 + 10 * level, drop_rate = 0.1 + 0.02 * level,
        kill_rank = { 1, 3, 10, 30 },
        kill_rank_award = h.Map({ 8, 5, 3, 1 }, function(share) return share * (4 + level) end),
    }
end))
