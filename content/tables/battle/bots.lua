-- How well the bots fight, for each hundred points of score. They are at their best from Mastery on.

local h = require "helpers"
local progression = require "progression"

local Band = 100
local Mastery = 3000

-- Below this score a player counts as new: the bound of `matching_palyer_score` from which he meets others.
local Newcomer = 300

-- The chances of the bots that a lone human faces are scaled by `zoomk`. A newcomer who does little leaves his side a
-- ship short, and a zone goes to the side with more ships in it, so his first foes are held back hard.
local function LoneHumanZoom(score)
    if score < Newcomer then
        return h.Round(h.Blend(40, 85, score, 0, Newcomer))
    end
    return h.Round(h.Blend(85, 100, score, Newcomer, Mastery))
end

-- Each column runs {at score 0, at Mastery}. The server scales the bots' weapons by `dmg`, which is set so that a ship
-- lasts 10 to 20 seconds in a melee: tests/battle/ai/BotBattleTest.cpp measures it.
local function Tuning(more)
    local columns = h.With({
        focus = { 40, 100 }, actd = { 70, 100 }, skilld = { 25, 80 }, dmg = { 45, 62 },
    }, more)
    return h.Series(0, progression.TopScore // Band, function(band)
        local row = { id = band * Band }
        for column, range in pairs(columns) do
            row[column] = h.Round(h.Blend(range[1], range[2], row.id, 0, Mastery))
        end
        row.zoomk = LoneHumanZoom(row.id)
        return row
    end)
end

Table("aicfg", Tuning { shd = { 65, 90 } })
Table("star_aicfg", Tuning { shd = { 65, 90 } })
Table("husong_aicfg", Tuning { shd = { 65, 90 }, team2_zoom = { 70, 85 } })
Table("kill_aicfg", Tuning {})

h.Settings("ai_other", { seize_process = 75, seize_process_score = 100, ai_weaken1 = 70, ai_weane2 = 85 })
h.Settings("husong_ai_other", { seize_process = 80, seize_process_score = 100 })
