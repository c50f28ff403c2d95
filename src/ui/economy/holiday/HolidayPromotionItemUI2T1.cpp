/*
 * Fills in a formatted chest sale and sells it for gems, gold, tokens or money. Init runs the
 * shared set-up and then reads the chest's numbers for the player's arena. Buy sends gem and gold
 * purchases straight on, while tokens pass through a prompt whose first button leads to
 * SureBuyIap. The overrides at the end are called by the base class during the steps after a
 * purchase.
 */
#include "ui/economy/holiday/HolidayPromotionItemUI2T1.h"
#include "ui/common/art/CardResourceMgr.h"

#include "assets/Asset.h"
#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/Chests.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ChestLight.h"

REGISTER(HolidayPromotionItemUI2T1);

namespace {

/// The key between "[[" and "]]", or the text as it stands where it has none.
std::string KeyOf(const std::string& text) {
    // In "x[[abc]]" the opening is at 1 and the closing at 6, so the 3 characters from 3 on,
    // "abc", are converted. The closing is sought from the opening on, so a "]]" before it does
    // not count.
    const size_t open = text.find("[[");
    const size_t close = open == std::string::npos ? std::string::npos : text.find("]]", open);
    if (close == std::string::npos) {
        return text;
    }
    return LanguagesTool::ConvertKey(text.substr(open + 2, close - open - 2));
}

} // namespace

std::string HolidayPromotionItemUI2T1::ShortNumber(float value) {
    // `std::to_string` would write 0.5 as "0.500000"; this form drops the idle zeros.
    return fmt::format("{}", value);
}

void HolidayPromotionItemUI2T1::Init(int id) {
    HolidayOfferUI::Init(id);
    if (!Rd || !ShopRd) {
        return;
    }
    const int arena = GameData::MyArenaLv();
    // Glow and counts all take the entry of the same arena. Without a chest row they keep what the
    // template shows, and the rest of the offer is still set up.
    if (const auto chest = CfgMgr::GetRecordById<Config::chest>(ShopRd->chest_id())) {
        Light->SetColor(ChestLight::ForChest(chest->type(), Rules::AtArena(chest->quality(), arena)));
        CardNum1->SetText(std::to_string(Rules::AtArena(chest->pices_count(), arena)));
        // The total above is written with `std::to_string`, but the counts by rarity can be
        // fractions and need the short form.
        CardNum2->SetText(ShortNumber(Rules::AtArena(chest->rare_pices(), arena)));
        CardNum3->SetText(ShortNumber(Rules::AtArena(chest->epic_pices(), arena)));
        CardNum4->SetText(ShortNumber(Rules::AtArena(chest->legend_pices(), arena)));
    }
    if (Asset::Ins) {
        Asset::Ins->SafeChangeHolidaySpr(ChestIcon, "holiday_chest_icon", false);
        Asset::Ins->SafeChangeHolidaySpr(SmallBg, "holiday_small_bg", false);
        Asset::Ins->SafeChangeHolidaySpr(ValueBg, "holiday_value_bg", false);
        Asset::Ins->SafeChangeHolidaySpr(ValueIcon, Rd->image_content(), false);
    }
    GemNum->SetText(std::to_string(ShopRd->gem()));
    GoldNum->SetText(std::to_string(ShopRd->gold()));
    // The first cost that is not zero wins, in the order gems, gold, tokens; only a row with none
    // of them is sold for money. With 0 gems, 0 gold and 30 tokens the button shows 30 and the
    // token icon. Buy must keep the same order.
    if (ShopRd->cost_gem() != 0) {
        ShowCurrencyPrice(ShopRd->cost_gem(), nullptr);
    } else if (ShopRd->cost_gold() != 0) {
        ShowCurrencyPrice(ShopRd->cost_gold(), GoldSpr);
    } else if (ShopRd->cost_token() != 0) {
        ShowCurrencyPrice(ShopRd->cost_token(), TokenSpr);
    } else {
        ShowIapPrice();
    }
}

void HolidayPromotionItemUI2T1::Buy() {
    if (!IsBuyable()) {
        return;
    }
    StartBuying();
    // The currency that the button shows, and the server charges.
    if (ShopRd->cost_gem() != 0) {
        BuyFor(Currency::Gems, ShopRd->cost_gem());
    } else if (ShopRd->cost_gold() != 0) {
        BuyFor(Currency::Gold, ShopRd->cost_gold());
    } else if (MenuMgr::Ins->CheckTokenEnough(ShopRd->cost_token())) {
        const Ref<PromptDialogMgr> prompt = MenuMgr::Ins->ShowPromptDialog("[[buy_skin_tips]]", 2);
        // The prompt's two values are the cost and the name of the sale, the latter as a bare key
        // taken out of its brackets.
        prompt->SetParams({std::to_string(ShopRd->cost_token()), KeyOf(Rd->title_key())});
        prompt->SetBtn1ClickedEvent({this, &HolidayPromotionItemUI2T1::SureBuyIap});
    }
}

void HolidayPromotionItemUI2T1::SureBuyIap() {
    Audio::Play(SoundMgr::ButtonOn);
    BuyFor(Currency::RmbToken, ShopRd->cost_token());
}

void HolidayPromotionItemUI2T1::RefreshTopBar() {
    // The base class knows only gems and gold, so the token count is set here before it does its
    // part.
    MenuMgr::Ins->SetToken(GameData::MyPlayerInfo->rmbToken, true);
    HolidayOfferUI::RefreshTopBar();
}

int HolidayPromotionItemUI2T1::RevealedKind() const {
    // Only the model is fixed; the look still comes from the base class's RevealedLook.
    return CardResourceMgr::HolidayChest;
}
