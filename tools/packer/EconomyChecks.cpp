/*
 * Tests the tables behind chests, shops, paid products, offers and the battle pass. CheckEconomy
 * runs the groups in turn on one Checker, which gathers the faults and lets the run go on after
 * each. Rules on single columns are chains on Columns; those that join tables, or weigh several
 * columns of a row, loop over the records. Such loops pass over a reference that leads nowhere
 * when a column rule reports it already, so that one mistake does not give two faults.
 */
#include "engine/core/strings/Parse.h"
#include "rules/Kinds.h"
#include "tools/packer/Checker.h"
#include "tools/packer/Validation.h"

#include <algorithm>
#include <fmt/format.h>

// The numbers given to Where and OneOf are the kind codes of that table; content/tables names them.

namespace {

constexpr int ChestLooks = 4;
constexpr int BattlePassLevels = 35;
// The least number of products that iaps_shop must hold of each of the two exclusive kinds.
constexpr int PacksInExclusiveSet = 3;
constexpr int FirstExclusiveKind = 7;
constexpr int SubscriptionKind = 8;
constexpr int SecondExclusiveKind = 9;
// Taken out of price_rmb before the rest is read as a number.
constexpr std::string_view Yuan = "元";
constexpr int FormatTemplates = 1;
// Chest ids turn into text numbers by counting from here: chest 3 is named by chest1 and chest 7
// by chest5.
constexpr int FirstBattleChest = 3;
// Likewise for promotions: chest 14 is named by promotion_chest2 and tagged by
// promotion_chest_tag2.
constexpr int FirstPromotionChest = 13;

/// The dialogs show the guaranteed pieces beside the total, so they must fit in it.
void CheckGuaranteedPieces(Checker& check) {
    for (const auto& chest : check.Data.Get<Config::chest>()->records()) {
        // The shortest of the four lists sets the limit, so that no index runs past an end.
        // CheckChests reports lists of the wrong length by itself.
        const int arenas = std::min(
            {chest.pices_count_size(), chest.rare_pices_size(), chest.epic_pices_size(), chest.legend_pices_size()});
        for (int arena = 0; arena < arenas; ++arena) {
            // Guarantees of 3 rare, 2 epic and 1 legend piece need a pices_count of at least 6 for
            // the same arena; exactly 6 passes.
            const float guaranteed = chest.rare_pices(arena) + chest.epic_pices(arena) + chest.legend_pices(arena);
            check.Expect(guaranteed <= chest.pices_count(arena), chest, "pices_count",
                         fmt::format("holds fewer than the {} guaranteed pieces of arena {}", guaranteed, arena));
        }
    }
}

/// Won chests and promotion chests are named after their ids.
void CheckChestNames(Checker& check) {
    for (const auto& round : check.Data.Get<Config::loot_box>()->records()) {
        for (const int chest : round.box_quality()) {
            check.ExpectText(fmt::format("chest{}", chest - FirstBattleChest + 1), round, "box_quality");
        }
    }
    for (const auto& offer : check.Data.Get<Config::chest_promotion>()->records()) {
        const int number = offer.chest_id() - FirstPromotionChest + 1;
        check.ExpectText(fmt::format("promotion_chest{}", number), offer, "chest_id");
        check.ExpectText(fmt::format("promotion_chest_tag{}", number), offer, "chest_id");
    }
}

void CheckChests(Checker& check) {
    // These ids must exist whatever else the table holds, so none of them can be dropped from the
    // data alone.
    check.HasRows("chest", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 22});
    // The lists are read with the same arena index, as in CheckGuaranteedPieces, and so must share
    // one length.
    check
        .Columns("chest", "quality gold pices_count min_kind ordinary_pices rare_pices epic_pices legend_pices "
                          "ordinary_pices_dr rare_pices_dr epic_pices_dr legend_pices_dr")
        .Length(ArenaListLength(check));
    check.Columns("chest", "type").Within(1, 2);
    check.Columns("chest", "quality").Within(1, ChestLooks);
    // Captain chests open as the model one below their look.
    check.Columns("chest", "quality").Where("type", {2}).Within(2, ChestLooks);
    // The ids start at FirstBattleChest, which keeps the text numbers made in CheckChestNames at 1
    // or above.
    check.Columns("loot_box", "box_quality").MinLength(1).OneOf({3, 4, 5, 6, 7});
    check.Columns("chest_shop", "id").RefersTo("chest");
    check.Columns("chest_shop", "prices").Length(ArenaListLength(check));
    check.Columns("chest_promotion", "chest_id").OneOf({14, 15});
    CheckGuaranteedPieces(check);
    CheckChestNames(check);
}

void CheckShelves(Checker& check) {
    check.KeysRun("token_shop", 1);
    check.KeysRun("exchange_diamond", 1);
    check.Columns("exchange_diamond", "id").NamesText("shop_diamond");
    // Exactly three rows, where the tables checked with KeysRun around it may grow.
    check.KeysAre("exchange_shop", 3);
    check.Columns("exchange_shop", "id").NamesText("shop_gold");
    check.KeysRun("season_shop", 1);
    check.Columns("season_shop", "token max_num").Positive();
    check.Columns("clan_shop", "cost personal_max_num").Positive();
    for (const char* shop : {"season_shop", "clan_shop"}) {
        check.Columns(shop, "type").Within(1, 5);
        // chestId counts only for types 4 and 5; rows of other types may hold anything there.
        check.Columns(shop, "chestId").Where("type", {4, 5}).RefersTo("chest");
    }
    for (const char* shop : {"daily_parts", "moudle_shop"}) {
        // One row for each quality, with the keys running from 1.
        check.KeysAre(shop, QualityCount);
        check.Columns(shop, "num").Length(ArenaListLength(check)).Positive();
    }
    for (const auto& pack : check.Data.Get<Config::daily_parts>()->records()) {
        // The price must equal its own floor: 30 passes, 30.5 does not, and neither does 0.
        check.Expect(pack.price() > 0 && pack.price() == std::floor(pack.price()), pack, "price",
                     "must be whole diamonds");
    }
}

void CheckProducts(Checker& check) {
    check.HasRows("iaps_shop", {87, 88});
    // A product outside any offer has 0 here, which is no reference and is passed over.
    check.Columns("iaps_shop", "promotion_id").UnlessZero().RefersTo("rmb_promotion");
    // Prices are looked up by the product, and products by the offer that they sell.
    check.Columns("iaps_shop", "product_id").Distinct();
    // Without UnlessZero, the second product that has no offer would count as a duplicate.
    check.Columns("iaps_shop", "promotion_id").UnlessZero().Distinct();
    // Exclusive packs must have an offer, so the 0 allowed above is a fault for these two kinds.
    check.Columns("iaps_shop", "promotion_id").Where("iap_type", {FirstExclusiveKind, SecondExclusiveKind}).Positive();
    const auto products = check.Data.Get<Config::iaps_shop>();
    for (const auto& product : products->records()) {
        // A price of 68元 is read as 68. The sign is not demanded, so a bare 68 passes as well.
        check.Expect(TryParse<int>(ReplaceAll(product.price_rmb(), Yuan, "")).has_value(), product, "price_rmb",
                     "must be a whole number of yuan");
        if (product.iap_type() == FirstExclusiveKind || product.iap_type() == SecondExclusiveKind) {
            // An exclusive pack shows the card of the captain in its offer.
            const auto offer = check.Data.Find<Config::rmb_promotion>(product.promotion_id());
            // A missing offer passes here, because the rules on promotion_id above have reported
            // it already.
            check.Expect(!offer || check.Data.Find<Config::captains>(offer->captain_id()), product, "promotion_id",
                         "names an offer without a captain");
        }
    }
    // Asks for three products of kind 7, three of kind 9 and one of kind 8. More are allowed.
    for (const auto& [kind, needed] : {std::pair{FirstExclusiveKind, PacksInExclusiveSet},
                                       {SecondExclusiveKind, PacksInExclusiveSet},
                                       {SubscriptionKind, 1}}) {
        if (std::ranges::count(products->records(), kind, &Config::iaps_shop::Record::iap_type) < needed) {
            // The fault concerns the table as a whole, so it goes straight to the list without a
            // row.
            check.Faults.push_back(fmt::format("table iaps_shop, column iap_type: needs {} of kind {}", needed, kind));
        }
    }
    check.KeysAre("subscribe", 2);
    check.Columns("subscribe", "iaps_shop_id").RefersTo("iaps_shop");
    // The two subscriptions use different columns: the chest is checked for row 1 alone, and
    // benefit4 for row 2.
    check.Columns("subscribe", "gift_chest_id").Where("id", {1}).RefersTo("chest");
    check.Columns("subscribe", "benefit4").Where("id", {2}).Within(0, 100);
    check.KeysRun("top_up", 1);
    check.Columns("top_up", "type_id").OneOf({1, 2, 4, 5, 10});
    // reward_id is a skin for type 4 only, so the other types must not be held to this table.
    check.Columns("top_up", "reward_id").Where("type_id", {4}).RefersTo("ship_skin");
    // Two rows may ask for the same number of tokens, but none for fewer than the row before.
    check.Columns("top_up", "token").RisesByRow();
}

/// An offer without a price in the game is sold for money, and one that sells a chest opens it.
void CheckHolidayPrices(Checker& check) {
    for (const auto& promotion : check.Data.Get<Config::onsale>()->records()) {
        const auto offer = check.Data.Find<Config::onsale_shop>(promotion.onsale_shop_id());
        if (!offer) {
            // The rule on onsale_shop_id in CheckPromotions reports this row.
            continue;
        }
        // A token price counts only in format mode. An offer with cost_token 50 and no gem or gold
        // price therefore still needs a product when is_format_mode is 0.
        const bool takesTokens = promotion.is_format_mode() == 1 && offer->cost_token() != 0;
        const bool forMoney = offer->cost_gem() == 0 && offer->cost_gold() == 0 && !takesTokens;
        check.Expect(!forMoney || check.Data.Find<Config::iaps_shop>(promotion.iap_shop_id()), promotion, "iap_shop_id",
                     "names no product, and the offer has no other price");
        check.Expect(promotion.is_chest() != 1 || offer->chest_id() > 0, promotion, "is_chest",
                     "the offer holds no chest");
    }
}

void CheckPromotions(Checker& check) {
    check.Columns("rmb_promotion", "arena").UnlessZero().RefersTo("arena");
    check.Columns("rmb_promotion", "ship_id").UnlessZero().RefersTo("ships");
    check.Columns("rmb_promotion", "captain_id").UnlessZero().RefersTo("captains");
    // There is no UnlessZero here, so a token price without an offer is a fault. Distinct keeps an
    // offer from having two token prices.
    check.Columns("token_promotion", "promotion_id").RefersTo("rmb_promotion").Distinct();
    // A parts offer may name a ship of any quality.
    check.KeysAre("parts_promotion", QualityCount);
    check.Columns("parts_promotion", "price num").Positive();
    check.Columns("chest_promotion", "cost").Positive();
    const auto products = check.Data.Get<Config::iaps_shop>();
    const auto tokenPrices = check.Data.Get<Config::token_promotion>();
    for (const auto& offer : check.Data.Get<Config::rmb_promotion>()->records()) {
        // Generic, because the records of both price tables have a promotion_id. One match in
        // either table is enough.
        const auto sells = [&](const auto& price) { return price.promotion_id() == offer.id(); };
        check.Expect(std::ranges::any_of(products->records(), sells) ||
                         std::ranges::any_of(tokenPrices->records(), sells),
                     offer, "id", "neither iaps_shop nor token_promotion gives it a price");
    }
    check.Columns("onsale", "onsale_shop_id").RefersTo("onsale_shop");
    check.Columns("onsale", "iap_shop_id").UnlessZero().RefersTo("iaps_shop");
    // At least three entries from 0 to 1 for each colour; a fourth is allowed.
    check.Columns("onsale", "font_color strokes_color").MinLength(3).Within(0, 1);
    check.Columns("onsale", "style_type").Positive();
    check.Columns("onsale_shop", "chest_id").UnlessZero().RefersTo("chest");
    // Adds an upper limit for format mode, where the style picks one of the templates. With one
    // template, 1 is the sole value allowed; other rows need just a positive style.
    check.Columns("onsale", "style_type").Where("is_format_mode", {1}).Within(1, FormatTemplates);
    CheckHolidayPrices(check);
}

void CheckPopUps(Checker& check) {
    check.Columns("popup_window", "login_rate come_back_rate active_rate").Within(0, 1);
}

void CheckBattlePass(Checker& check) {
    // What reward_id refers to depends on the type, so each group of kinds is checked against a
    // table of its own. Each call starts a new ColumnCheck, since a second Where on the same one
    // would leave no rows.
    const auto rewardsOfKind = [&](std::initializer_list<int> kinds) {
        return check.Columns("battle_pass_reward", "reward_id").Where("type", kinds);
    };
    rewardsOfKind({3}).RefersTo("ship_exp_package");
    rewardsOfKind({4, 5}).RefersTo("chest");
    rewardsOfKind({6}).RefersTo("ship_skin");
    rewardsOfKind({8}).RefersTo("ships");
    rewardsOfKind({9}).RefersTo("sailor");
    // Types 0, 1, 2, 7 and 10 are allowed too, but their reward_id is not checked above.
    check.Columns("battle_pass_reward", "type").Within(0, 10);
    // Only ship rewards, type 8, need a part here; Ram is the highest value accepted.
    check.Columns("battle_pass_reward", "module_type").Where("type", {8}).Within(1, static_cast<int>(ShipPart::Ram));
    check.Columns("battle_pass_reward", "index").Within(1, BattlePassLevels);
    // At most 34 of the 35 levels.
    check.Columns("battle_pass_config", "vip_quick_open_num").Within(0, BattlePassLevels - 1);

    check.KeysRun("battle_pass_reward", BattlePassLevels);
    const auto& rewards = check.Data.Get<Config::battle_pass_reward>()->records();
    for (const auto& reward : rewards) {
        // The first 35 rows must be the free rewards: row 12 has index 12 and is_buy 0. From row
        // 36 on, the order and is_buy are free.
        const bool opens = reward.id() <= BattlePassLevels;
        check.Expect(!opens || (reward.is_buy() == 0 && reward.index() == reward.id()), reward, "is_buy",
                     "the table must open with the free reward of each level, in order");
        // The first row sets the season for the other opening rows. It is read inside the loop, so
        // an empty table never gets here.
        check.Expect(!opens || reward.season() == rewards[0].season(), reward, "season",
                     "the levels that open the table must be of one season");
    }
}

} // namespace

void CheckEconomy(Checker& check) {
    CheckChests(check);
    CheckShelves(check);
    CheckProducts(check);
    CheckPromotions(check);
    CheckPopUps(check);
    CheckBattlePass(check);
}
