-- The regions that players and clans can pick. A region's flag is the sprite NationalFlag/<code>.

local h = require "helpers"

local Asia, Europe, Americas, Elsewhere = 1, 2, 3, 4

Table("country", h.Map(h.Grid {
    { "abbr", "area",    "English",        "Chinese" },
    { "CN",   Asia,      "China",          "中国" },
    { "JP",   Asia,      "Japan",          "日本" },
    { "KR",   Asia,      "South Korea",    "韩国" },
    { "TH",   Asia,      "Thailand",       "泰国" },
    { "VN",   Asia,      "Vietnam",        "越南" },
    { "ID",   Asia,      "Indonesia",      "印度尼西亚" },
    { "GB",   Europe,    "United Kingdom", "英国" },
    { "FR",   Europe,    "France",         "法国" },
    { "DE",   Europe,    "Germany",        "德国" },
    { "IT",   Europe,    "Italy",          "意大利" },
    { "RU",   Europe,    "Russia",         "俄罗斯" },
    { "SE",   Europe,    "Sweden",         "瑞典" },
    { "US",   Americas,  "United States",  "美国" },
    { "CA",   Americas,  "Canada",         "加拿大" },
    { "BR",   Americas,  "Brazil",         "巴西" },
    { "CL",   Americas,  "Chile",          "智利" },
    { "AU",   Elsewhere, "Australia",      "澳大利亚" },
    { "NG",   Elsewhere, "Nigeria",        "尼日利亚" },
}, function(region) return h.With(region, { flag = region.abbr }) end))
