-- The battle pass. The season's free rows must come first, one for each level, and its paid rows after them.

local h = require "helpers"

local Levels = 35
-- The server turns the seasons through the table, so that the pass counts on from one season to the next; a year of
-- four-week seasons runs before the number comes round again.
local Seasons = 13

local function Badge() return { type = 0, num = 1 } end
local function Diamonds(amount) return { type = 1, num = amount } end
local function Gold(amount) return { type = 2, num = h.Tidy(amount) } end
local function Experience(package, count) return { type = 3, reward_id = package, num = count } end
local function PartsChest(chest) return { type = 4, reward_id = chest, num = 1 } end
local function CaptainChest(chest) return { type = 5, reward_id = chest, num = 1 } end
local function Skin(skin) return { type = 6, reward_id = skin, num = 1 } end
local function CrewTokens(amount) return { type = 7, num = amount } end
local function Parts(ship, module, count) return { type = 8, reward_id = ship, module_type = module, num = count } end
local function Crew(card) return { type = 9, reward_id = card, num = 1 } end
local function SkinTokens(amount) return { type = 10, num = amount } end

local FeaturedShip = 5
local Cycle = 5

-- Both tracks repeat every five levels, a little richer each round; the fifth level of a round is its highlight.
local function FreeReward(level, round)
    return ({
        Gold(200 * round),
        Experience(1, 1 + round),
        CrewTokens(20 * round),
        Parts(FeaturedShip, round % 4 + 1, 1 + round),
        round % 2 == 1 and PartsChest(23) or CaptainChest(24),
    })[(level - 1) % Cycle + 1]
end

local paidHighlights = { Skin(15), Crew(54), Skin(14), PartsChest(16), Skin(74), Crew(15), Skin(13) }

local function PaidReward(level, round)
    if level == 1 then
        return Badge()
    end
    return ({
        Gold(600 * round),
        Diamonds(20 + 10 * round),
        Experience(2, round),
        SkinTokens(5 + 5 * round),
        paidHighlights[round],
    })[(level - 1) % Cycle + 1]
end

local function Track(season, reward, columns)
    return h.Series(1, Levels, function(level)
        -- A copy, since the highlights are shared by every season.
        local row = h.With(h.With({}, reward(level, (level - 1) // Cycle + 1)), { index = level, season = season })
        return h.With(row, columns(level))
    end)
end

local function FreeColumns(level)
    return {
        is_buy = 0, is_better = level % Cycle == 0 and 1 or 0, need_token = 20,
        need_score = level == 1 and 0 or h.Round(40 + 3 * level, 10),
    }
end

local function PaidColumns() return { is_buy = 1 } end

-- Every season holds the same levels.
local rows = {}
for season = 1, Seasons do
    h.Append(rows, Track(season, FreeReward, FreeColumns))
    h.Append(rows, Track(season, PaidReward, PaidColumns))
end

Table("battle_pass_reward", h.Numbered(rows))
h.Settings("battle_pass_config", { vip_quick_open_num = 10 })
