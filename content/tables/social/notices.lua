-- The credits, and the mail that the server sends by itself.

local h = require "helpers"

-- A key with NAME in it is a line of names; any other is a heading.
Table("staff", h.Grid {
    { "key",         "English",                        "Chinese" },
    { "GAME",        "Design and code",                "策划与程序" },
    { "GAME_NAME",   "The Skarnell shipwrights",       "Skarnell 造船厂" },
    { "ART",         "Art and sound",                  "美术与音效" },
    { "ART_NAME",    "The Skarnell sail loft",         "Skarnell 制帆坊" },
    { "THANKS",      "With thanks to",                 "特别感谢" },
    { "THANKS_NAME", "Every captain who puts to sea",  "每一位扬帆出海的船长" },
})

local function Mail(name, row)
    return h.With({
        notes = name, sender = "[[system_mail_sender]]", active = 1, max_level = 99, max_score = 99999,
        title_key = "[[system_mail_" .. name .. "_title]]", content_key = "[[system_mail_" .. name .. "_content]]",
    }, row)
end

Table("system_mail", h.Numbered {
    Mail("welcome", { min_level = 1, gold = 200, gem = 20 }),
    Mail("iron", { min_level = 1, min_score = 300, gold = 800, gem = 40 }),
})
