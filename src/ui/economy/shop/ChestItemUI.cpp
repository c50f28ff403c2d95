/*
 * Fills one chest card from the server's offer and the two table rows that share its chest id.
 * Quality, gold, legendary parts and price are all read at the player's current arena. Init keeps
 * the offer and the price, and Buy spends nothing itself: it loads the preview dialog and hands it
 * this card.
 */
#include "ui/economy/shop/ChestItemUI.h"

#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "rules/Chests.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/shop/ShopBoxDialog.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ChestLight.h"

REGISTER(ChestItemUI);

namespace {

constexpr int PartsChest = 1;

} // namespace

void ChestItemUI::Init(const Msg::ShopChest& offer) {
    chest = offer;
    const auto row = CfgMgr::GetRecordById<Config::chest>(offer.chestcfgid());
    const auto sale = CfgMgr::GetRecordById<Config::chest_shop>(offer.chestcfgid());
    // Both rows are needed, the chest's for its contents and the sale's for its price. The offer
    // is already stored, so ChestId still answers for a hidden card.
    if (!row || !sale) {
        Log::Warning("The shop's chest {} has no row", offer.chestcfgid());
        GetNode()->SetActive(false);
        return;
    }
    const int look = Rules::AtArena(row->quality(), GameData::MyArenaLv());
    // In its shortest form: a whole amount has no fraction digits.
    GoldNum->SetText(fmt::format("{}", Rules::AtArena(row->gold(), GameData::MyArenaLv())));
    const float legendary = Rules::AtArena(row->legend_pices(), GameData::MyArenaLv());
    // The badge needs at least one whole part, and the cast drops the fraction: 0.4 hides it, 2.7
    // shows ×2.
    OffBg->SetActive(legendary >= 1);
    OffValue->SetText("×" + std::to_string(static_cast<int>(legendary)));
    if (row->type() != PartsChest) {
        CardImage->SetSprite(CaptainCardSpr);
    }
    // Chests of captains have pictures of their own.
    const std::string_view picture = row->type() == PartsChest ? "chest" : "captain";
    // Only the picture number is clamped, so a quality of 5 takes picture 4; the light gets the
    // quality as it is.
    Icon->SetSprite(Sprite::Get(fmt::format("chests/{}{}", picture, std::clamp(look, 1, 4))));
    Light->SetColor(ChestLight::ForChest(row->type(), look));
    RemainingNum->SetText(std::to_string(offer.leftnum()));
    RemainingNum->SetColor(offer.leftnum() > 0 ? Color::White : GameConfig::RedColor);
    Btn->Get<Button>()->SetInteractable(offer.leftnum() > 0);
    Name->Show(row->type() == PartsChest ? "[[parts_chest]]" : "[[captain_chest]]", {""});
    price = Rules::AtArena(sale->prices(), GameData::MyArenaLv());
    CostValue->SetText(std::to_string(price));
}

void ChestItemUI::Buy() {
    // Repeats the button's own condition, so a call that arrives with nothing left opens no
    // dialog.
    if (chest.leftnum() <= 0) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->LoadDialog("ShopBoxPanel",
                             {this, [this](const Ref<Node>& dialog) { dialog->Get<ShopBoxDialog>()->Init(*this); }});
}
