-- Promotions, the products that are sold for money, and the memberships.

local h = require "helpers"
local progression = require "progression"
local ships = require "fleet.ships"

-- The kinds of product. The client looks for 1, 7, 8 and 9; the others are reached through an id.
local Kind = {
    Diamonds = 1, ChestOffer = 2, MonthlyCard = 3, ShipOffer = 4, StarterOffer = 5, Holiday = 6,
    FirstExclusive = 7, Subscription = 8, SecondExclusive = 9, BattlePass = 10, CaptainOffer = 11,
}

local products, offers, tokenPrices = {}, {}, {}

local function Product(id, kind, yuan, name, more)
    products[#products + 1] = h.With({
        id = id, iap_type = kind, price_rmb = yuan .. "元",
        product_id = "skarnell." .. name, ios_product_id = "skarnell." .. name,
    }, more or {})
end

local function Offer(id, contents)
    offers[#offers + 1] = h.With({ id = id, limited = 1, duration = 2 * h.Day, active = 1 }, contents)
end

local function OfferForMoney(id, kind, yuan, contents)
    Offer(id, contents)
    Product(id, kind, yuan, "offer." .. id, { promotion_id = id })
end

local function OfferForTokens(id, kind, tokens, contents)
    Offer(id, contents)
    tokenPrices[#tokenPrices + 1] = { iap_type = kind, promotion_id = id, token = tokens }
end

-- These come first: an offer picks its diamond picture by their positions.
for id, yuan in ipairs { 6, 30, 68, 128, 328, 648 } do
    Product(id, Kind.Diamonds, yuan, "diamonds." .. id, { diamond_num = 10 * yuan })
end

-- 11 to 20: a chest with gold and diamonds for each arena.
for arena = 1, #progression.Arenas do
    local yuan = 6 * arena
    OfferForMoney(10 + arena, Kind.ChestOffer, yuan, {
        arena = arena, gold_num = progression.Reward(1000, arena), diamond_num = 10 * yuan,
    })
end

OfferForMoney(21, Kind.StarterOffer, 6, { ship_id = 5, moudle_num = 8, gold_num = 1000, duration = 7 * h.Day })
OfferForMoney(22, Kind.StarterOffer, 6, { ship_id = 7, moudle_num = 16, gold_num = 1000, duration = 7 * h.Day })

-- 31 to 33 and 34 to 36: the two sets of exclusive packs.
for place, pack in ipairs(h.Grid {
    { "yuan", "captain", "parts", "gold" },
    {     18,         4,      30,   2000 },
    {     30,         9,      20,   5000 },
    {     68,        13,      12,  12000 },
}) do
    local contents = { captain_id = pack.captain, captain_num = pack.parts, gold_num = pack.gold, duration = 0 }
    OfferForMoney(33 + place, Kind.SecondExclusive, pack.yuan, contents)
    OfferForMoney(30 + place, Kind.FirstExclusive, pack.yuan, h.With(contents, { diamond_num = 5 * pack.yuan }))
end

-- 101 to 115: the parts of each ship, by its quality.
local shipParts, shipTokens = { 20, 12, 6, 3 }, { 100, 150, 300, 600 }
for id, ship in ipairs(ships) do
    OfferForTokens(100 + id, Kind.ShipOffer, shipTokens[ship.quality], {
        ship_id = id, moudle_num = shipParts[ship.quality],
    })
end

-- 201 and up: the parts of a captain.
for _, offer in ipairs(h.Grid {
    { "captain", "parts", "tokens" },
    {         1,      50,       80 },
    {        10,      30,      120 },
    {         8,      30,      120 },
    {        11,      16,      240 },
    {        12,      16,      240 },
    {        15,       8,      480 },
}) do
    OfferForTokens(200 + offer.captain, Kind.CaptainOffer, offer.tokens, {
        captain_id = offer.captain, captain_num = offer.parts,
    })
end

local MonthlyCard, Subscription, HolidayPack = 81, 82, 83
Product(MonthlyCard, Kind.MonthlyCard, 30, "monthly_card")
Product(Subscription, Kind.Subscription, 18, "subscription")
Product(HolidayPack, Kind.Holiday, 30, "holiday")
Product(87, Kind.BattlePass, 30, "battle_pass")
Product(88, Kind.BattlePass, 68, "battle_pass_plus")

Table("iaps_shop", products)
Table("rmb_promotion", offers)
Table("token_promotion", h.Numbered(tokenPrices))

Table("subscribe", h.Numbered {
    { effective_days = 30, iaps_shop_id = MonthlyCard, gift_chest_id = 17, daily_gem = 30, daily_gold = 300 },
    { effective_days = 30, iaps_shop_id = Subscription, benefit1 = 50, benefit2 = 50, benefit3 = 20, benefit4 = 80 },
})

local ForGold, ForDiamonds = 1, 2

Table("chest_promotion", h.Grid {
    { "chest_id", "cost_type", "cost", "limited", "duration" },
    {         14, ForGold,       1500,         1,      h.Day },
    {         15, ForDiamonds,    150,         1,      h.Day },
})

Table("parts_promotion", h.Grid {
    { "quality", "price", "num", "weight", "limited", "duration" },
    {         1,      20,    15,       50,         1,      h.Day },
    {         2,      30,     8,       30,         1,      h.Day },
    {         3,      60,     4,       15,         1,      h.Day },
    {         4,     120,     2,        5,         1,      h.Day },
})

h.Settings("promotion_rate", {
    monday_rate = 60, tuesday_rate = 60, wednesday_rate = 60, thursday_rate = 60, friday_rate = 100,
    saturday_rate = 100, sunday_rate = 100,
    iap = 15, iap_parts = 20, parts = 30, chest = 20, captain = 15,
})

-- Pop-ups are rare, and leave a beginner alone.
h.Settings("popup_window", {
    login_rate = 0.3, come_back_rate = 0.05, active_rate = 0.1,
    onsal_rate = 60, double_gem_rate = 25, monthly_card_rate = 15,
    onsal_score = 300, double_gem_score = 600, monthly_card_score = 600,
})

-- Holiday promotions run between their dates. Their pictures are sprites of the holiday bundle. The big title names the
-- festival, which every sale that runs beside it shares, so that the menu's corner and the dialog name one holiday.
local function Holiday(festival, offer, row)
    return h.With({
        arena_min_lv = 2, arena_max_lv = #progression.Arenas, player_min_lv = 1, player_max_lv = 99, for_once = 1,
        style_type = 1, font_color = { 1, 0.95, 0.8 }, strokes_color = { 0.45, 0.15, 0.05 },
        big_title_key = "[[holiday_" .. festival .. "_title]]", title_key = "[[holiday_" .. offer .. "_offer]]",
        content_key = "[[holiday_" .. offer .. "_content]]",
        image_bg_name = "holiday_bg", image_dialog_bg_name = "holiday_dialog_bg",
        image_big_name = "holiday_icon", image_content = "holiday_content",
    }, row)
end

-- Through the year, so that a live game meets both styles; the two of this winter, whose festival holds the new year's
-- pack, end on 2027-02-21.
Table("onsale", h.Numbered {
    Holiday("winter", "winter", {
        onsale_shop_id = 1, start_time = "2026-12-20 00:00:00", end_time = "2027-02-21 00:00:00",
        is_chest = 1, is_format_mode = 1,
    }),
    Holiday("winter", "spring", {
        onsale_shop_id = 2, start_time = "2026-12-24 00:00:00", end_time = "2027-02-21 00:00:00",
        iap_shop_id = HolidayPack, discount_key = 1,
    }),
    Holiday("summer", "summer", {
        onsale_shop_id = 3, start_time = "2027-06-20 00:00:00", end_time = "2027-07-10 00:00:00",
        is_chest = 1, is_format_mode = 1,
    }),
    Holiday("harvest", "harvest", {
        onsale_shop_id = 4, start_time = "2027-09-15 00:00:00", end_time = "2027-10-05 00:00:00",
        style_type = 2, discount_key = 1,
    }),
    Holiday("winter", "winter", {
        onsale_shop_id = 1, start_time = "2027-12-20 00:00:00", end_time = "2028-01-10 00:00:00",
        is_chest = 1, is_format_mode = 1,
    }),
    Holiday("spring", "spring", {
        onsale_shop_id = 2, start_time = "2028-01-25 00:00:00", end_time = "2028-02-15 00:00:00",
        iap_shop_id = HolidayPack, discount_key = 1,
    }),
})

-- At most one cost a row; a sale without one is sold for money.
Table("onsale_shop", h.Numbered {
    { cost_token = 180, chest_id = 21, gold = 2000, gem = 60 },
    { gold = 8000, gem = 400, sailor_fragment = 200 },
    { cost_gem = 320, chest_id = 21, gold = 3000, gem = 0 },
    { cost_gold = 30000, gem = 300, sailor_fragment = 100 },
})

local Diamonds, Gold, Skin, CrewTokens, SkinTokens = 1, 2, 4, 5, 10

Table("top_up", h.Numbered(h.Grid {
    { "token", "type_id",  "reward_id", "num", "reward_gem" },
    {      60, Gold,                 0,  1000,            0 },
    {     300, CrewTokens,           0,   300,           20 },
    {     680, SkinTokens,           0,    60,           50 },
    {    1280, Diamonds,             0,   300,            0 },
    {    3280, Skin,                75,     1,          200 },
}))
