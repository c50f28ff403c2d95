/*
 * Fills in a plain sale and starts its purchase in gems or gold. Init runs the shared set-up
 * first, then chooses the price, the picture of the style, and the texts. Buy reads the same cost
 * columns as Init, so what is charged follows what is shown; a sale for money goes through the
 * base class instead.
 */
#include "ui/economy/holiday/HolidayPromotionItemUI.h"

#include "assets/Asset.h"
#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/holiday/HolidayPromotionBoxDialog.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(HolidayPromotionItemUI);

void HolidayPromotionItemUI::Init(int id) {
    HolidayOfferUI::Init(id);
    if (!Rd || !ShopRd) {
        return;
    }
    // A plain sale is never priced in tokens alone: such a sale is one for money.
    if (ShopRd->cost_gem() != 0) {
        ShowCurrencyPrice(ShopRd->cost_gem(), nullptr);
    } else if (ShopRd->cost_gold() != 0) {
        ShowCurrencyPrice(ShopRd->cost_gold(), GoldSpr);
    } else {
        ShowIapPrice();
    }
    // Exactly the picture of the sale's style is shown: style 2 turns on `Items[1]` and hides the
    // others. A style beyond the list hides them all.
    for (int style = 1; style <= std::ssize(Items); ++style) {
        const Ref<Image>& picture = Items.at(style - 1);
        picture->GetNode()->SetActive(style == Rd->style_type());
        if (style == Rd->style_type() && Asset::Ins) {
            Asset::Ins->SafeChangeHolidaySpr(picture, Rd->image_content(), false);
        }
    }
    if (Asset::Ins) {
        Asset::Ins->SafeChangeHolidaySpr(Icon, Rd->image_big_name(), false);
    }
    Des2->UpdateValue(Rd->content_key());
    const Ref<Node> mark = Des2->GetNode()->Find("Image");
    mark->SetActive(Rd->discount_key() != 0);
    if (Rd->discount_key() != 0) {
        // The mark is made as wide as the text needs, so this has to follow the text's update
        // above; its height is kept.
        const Ref<Rect> rect = mark->Get<Rect>();
        rect->SetSize({Des2->GetText()->PreferredWidth(), rect->Size().y});
    }
}

void HolidayPromotionItemUI::Buy() {
    if (!IsBuyable()) {
        return;
    }
    StartBuying();
    // Gems come before gold, as in Init: a row with 50 gems and 1000 gold shows and charges 50
    // gems.
    if (ShopRd->cost_gem() != 0) {
        BuyFor(Currency::Gems, ShopRd->cost_gem());
    } else {
        BuyFor(Currency::Gold, ShopRd->cost_gold());
    }
}

void HolidayPromotionItemUI::ShowBoxDialog() {
    // Without a chest there is nothing to preview, so the press is ignored, without a sound.
    if (!ShopRd || ShopRd->chest_id() <= 0) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("HolidayPromotionBoxPanel")) {
        dialog->Get<HolidayPromotionBoxDialog>()->Init(ShopRd->chest_id());
    }
}
