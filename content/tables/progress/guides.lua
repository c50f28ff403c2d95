-- The steps of the tutorials. A guide plays its active rows in order; the guide screens know what each step does.

local h = require "helpers"

local rows = {}

-- `waits` gives the seconds of the steps that wait, and `skipped` switches steps off.
local function Guide(guide)
    for step = guide.first or 1, guide.last do
        rows[#rows + 1] = {
            type = guide.type, step = step, des = guide.name,
            wait_time = guide.waits and guide.waits[step], active = guide.skipped and guide.skipped[step] and 0 or 1,
        }
    end
end

Guide { type = 1, name = "first battle", last = 29, waits = { [12] = 1.5, [15] = 1, [17] = 2.5 } }
Guide { type = 2000, name = "new player's battle", first = 201, last = 242 }

Guide { type = 2, name = "profile and name", last = 7 }
Guide { type = 3, name = "upgrade a ship", last = 11 }
Guide { type = 4, name = "build a ship", last = 5 }
Guide { type = 5, name = "hire a captain", last = 5 }
Guide { type = 6, name = "raise a captain", last = 5 }
Guide { type = 7, name = "first chest", last = 4 }
Guide { type = 8, name = "clans", last = 3 }
Guide { type = 9, name = "training", last = 3 }
Guide { type = 10, name = "crew", last = 14 }
Guide { type = 11, name = "adventure", last = 4 }
Guide { type = 14, name = "second chest", last = 4 }
Guide { type = 15, name = "choose a mode", last = 3 }
Guide { type = 16, name = "third chest", last = 2 }

-- These play two steps in the menu and the rest in a training battle.
Guide { type = 12, name = "crossbow", last = 10 }
Guide { type = 13, name = "ram", last = 9 }
Guide { type = 17, name = "flame", last = 10 }

Table("guide", h.Numbered(rows))
