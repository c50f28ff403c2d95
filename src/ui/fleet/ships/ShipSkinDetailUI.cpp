/*
 * Shows one skin for one slot of a ship and carries out what its buttons ask. Init stores the
 * skin, ship and slot, then picks the buttons from whether the skin is owned, whether it is worn
 * and where it comes from. Buying and exchanging both go through Paid, which gets a task that
 * sends the request and handlers for its result; after a success OnObtained runs Init again to
 * read the ownership afresh. Wearing goes through IEquip, which updates the fleet record and the
 * ship models on show.
 */
#include "ui/fleet/ships/ShipSkinDetailUI.h"

#include "battle/ship/ShipSkin.h"
#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "data/records/MyPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Format.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/ships/ShipsDetailSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/sea/Menu1Mgr.h"
#include "ui/widgets/PaidAction.h"

REGISTER(ShipSkinDetailUI);

namespace {

// The values of a skin's from field. For a skin not yet owned they choose the button: TokenBtn
// exchanges, MainBtn leads to the pass and BuyBtn buys.
enum Source { ForSkinTokens = 0, FromThePass = 1, ForTokens = 2 };

// Writes a line for each bonus above zero, so a skin without bonuses gives an empty text. Shares
// are scaled to percent, 0.05 becoming 5.0, while speed is written as it stands.
std::string Bonuses(const Config::ship_skin::Record& skin) {
    std::vector<std::string> lines;
    const auto add = [&](std::string_view key, float value, float scale) {
        if (value > 0) {
            lines.push_back(LanguagesTool::ConvertKey(key, {FormatFixed(value * scale, 1)}));
        }
    };
    add("bp_add_hp", skin.add_hp(), 100);
    add("bp_add_main_damage", skin.add_main_damage(), 100);
    add("bp_add_speed", skin.add_speed(), 1);
    add("bp_add_ram_damage", skin.add_ram_damage(), 100);
    return Join(lines, "\n");
}

/// A result's name without its underscores.
std::string Plain(std::string name) {
    std::erase(name, '_');
    return name;
}

} // namespace

void ShipSkinDetailUI::Init(const Row<Config::ship_skin>& rd, int shipId, int type) {
    SkinType = type;
    ShipId = shipId;
    Rd = rd;
    const auto ship = GameData::AllShips.ValueOr(shipId);
    // Slots count from 1 in type and from 0 in the record. A ship missing from the fleet counts as
    // wearing 0, the default look.
    const int equipped = ship ? ship->Skins.at(std::clamp(type, 1, 4) - 1) : 0;
    if (!rd) {
        ShowDefault(equipped);
        return;
    }
    const auto entry = GameData::AllShipSkins.ValueOr(rd->id());
    const bool own = entry && entry->own();
    const bool worn = equipped == rd->id();
    Name->UpdateValue(rd->name());
    Name->GetText()->OutlineColor = GameConfig::ShipNameColors.at(std::clamp(rd->quality(), 1, QualityCount) - 1);
    ContentText->SetText(Bonuses(*rd));
    // Skins for skin tokens share the caption of those for tokens, so 0 gives the key
    // ship_skin_from2.
    FromText->UpdateValue(fmt::format("[[ship_skin_from{}]]", rd->from() == ForSkinTokens ? ForTokens : rd->from()));
    // The main button wears an owned skin or leads to the pass for one that is not. BtnCallback
    // makes the same test of ownership, so the caption and the action agree.
    MainBtn->GetNode()->SetActive(!worn && (own || rd->from() == FromThePass));
    BtnText->UpdateValue(own ? "[[ship_skin_use]]" : "[[goto_get]]");
    BuyBtn->SetActive(!worn && !own && rd->from() == ForTokens);
    Cost->SetText(std::to_string(rd->price()));
    TokenBtn->GetNode()->SetActive(!worn && !own && rd->from() == ForSkinTokens);
    Cost2->SetText(std::to_string(rd->cost_token()));
    // Too few skin tokens leave the button and its price in sight but not pressable.
    TokenBtn->SetInteractable(GameData::MyPlayerInfo->skinToken >= rd->cost_token());
    UsingBg->SetActive(worn);
    SkinToken->GetNode()->Parent()->SetActive(rd->from() == ForSkinTokens);
    RefreshToken();
}

// A slot holding 0 wears the default look. It has no price, so both paying buttons go and the main
// one stays only while another skin is worn.
void ShipSkinDetailUI::ShowDefault(int equipped) {
    Name->UpdateValue("[[default]]");
    ContentText->SetText("--");
    FromText->UpdateValue("--");
    BtnText->UpdateValue("[[ship_skin_use]]");
    MainBtn->GetNode()->SetActive(equipped != 0);
    UsingBg->SetActive(equipped == 0);
    BuyBtn->SetActive(false);
    TokenBtn->GetNode()->SetActive(false);
}

void ShipSkinDetailUI::RefreshToken() {
    SkinToken->SetText(std::to_string(GameData::MyPlayerInfo->skinToken));
}

void ShipSkinDetailUI::BtnCallback() {
    Audio::Play("ButtonOn");
    // Without an entry the skin is not owned. The default look has no row and goes straight on to
    // IEquip.
    const auto entry = Rd ? GameData::AllShipSkins.ValueOr(Rd->id()) : nullptr;
    if (Rd && !(entry && entry->own())) {
        MenuMgr::Ins->ChangeToBattlePass();
        return;
    }
    // The handle keeps a second tap from sending another request while the first is under way.
    if (!equipping) {
        equipping = Start(IEquip());
    }
}

Task<> ShipSkinDetailUI::IEquip() {
    const LoadingGuard loading;
    // Taken once before the wait, so that the record below gets the id that was sent; 0 asks for
    // the default look.
    const int skinId = Rd ? Rd->id() : 0;
    const auto result = co_await MainClient::Ins->EquipShipSkin(skinId, ShipId, SkinType);
    if (result != Msg::EquipShipSkinA::Success) {
        MenuMgr::Ins->ShowTips(Plain(PaidOutcome::Of(result, Msg::EquipShipSkinA::Success).Name));
        co_return;
    }
    // Init compares this slot with the skin's id, so the skin is found worn when it is next
    // chosen.
    if (const auto ship = GameData::AllShips.ValueOr(ShipId)) {
        ship->Skins.at(SkinType - 1) = skinId;
    }
    UsingBg->SetActive(true);
    MainBtn->GetNode()->SetActive(false);
    std::vector<Ref<ShipSkin>> models;
    if (MenuMgr::Ins && MenuMgr::Ins->Ship) {
        models.push_back(MenuMgr::Ins->Ship->GetBelow<ShipSkin>());
    }
    if (Menu1Mgr::Ins) {
        models.push_back(Menu1Mgr::Ins->SS1);
        models.push_back(Menu1Mgr::Ins->SS2);
    }
    // Up to three models may be on show elsewhere in the menu; those of another ship are left
    // alone, and so are empty references.
    for (const Ref<ShipSkin>& skin : models) {
        if (skin && skin->ShipCfgId == ShipId) {
            skin->ResetToMain();
        }
    }
}

// Checks the balance before asking, so the prompt does not open for a skin that cannot be paid
// for. The payment itself waits for ConfirmBuy.
void ShipSkinDetailUI::Buy() {
    Audio::Play("ButtonOn");
    if (!Paid->CheckBalance({Currency::RmbToken, Rd->price()})) {
        return;
    }
    // A "[[key]]" name is looked up by its key alone.
    const std::string& written = Rd->name();
    // A written name of "[[abc]]" has seven characters, and the three from position 2 give the key
    // abc.
    const bool keyed = written.starts_with("[[") && written.ends_with("]]");
    const std::string name = keyed ? LanguagesTool::ConvertKey(written.substr(2, written.size() - 4)) : written;
    const Ref<PromptDialogMgr> prompt = MenuMgr::Ins->ShowPromptDialog("[[buy_skin_tips]]", 2);
    prompt->SetParams({std::to_string(Rd->price()), name});
    prompt->SetBtn1ClickedEvent({this, &ShipSkinDetailUI::ConfirmBuy});
}

void ShipSkinDetailUI::ConfirmBuy() {
    Audio::Play("ButtonOn");
    // The refusal's own notice is off because OnBuyRefused words it.
    Paid->Run({.Cost = {Currency::RmbToken, Rd->price()},
               .Send = [this] { return IBuy(); },
               .OnSuccess = {this, &ShipSkinDetailUI::OnObtained},
               .OnRefusal = {this, &ShipSkinDetailUI::OnBuyRefused},
               .ShowsRefusal = false});
}

Task<PaidOutcome> ShipSkinDetailUI::IBuy() {
    auto result = co_await MainClient::Ins->BuyShipSkin(Rd->id());
    // A skin that is owned already was bought by an earlier tap whose answer the player did not see.
    if (result == Msg::BuyShipSkinA::Err_HasOwn) {
        result = Msg::BuyShipSkinA::Success;
    }
    co_return PaidOutcome::Of(result, Msg::BuyShipSkinA::Success);
}

void ShipSkinDetailUI::OnBuyRefused(const PaidOutcome& outcome) {
    if (outcome.Code == Msg::BuyShipSkinA::Err_TokenNotEnough) {
        MenuMgr::Ins->ShowTips("[[token_not_enough]]");
    }
}

// Unlike Buy, this pays without a prompt of its own. A refusal redraws the panel, so TokenBtn is
// tested against the balance again.
void ShipSkinDetailUI::Exchange() {
    Audio::Play("ButtonOn");
    Paid->Run({.Cost = {Currency::SkinToken, Rd->cost_token()},
               .WhenShort = PaidAction::Shortfall::Notice,
               .Send = [this] { return IExchange(); },
               .OnSuccess = {this, &ShipSkinDetailUI::OnObtained},
               .OnRefusal = {this, &ShipSkinDetailUI::OnExchangeRefused}});
}

void ShipSkinDetailUI::OnExchangeRefused(const PaidOutcome&) {
    // The refusal carries the true balance, which may no longer pay for the skin.
    Init(Rd, ShipId, SkinType);
}

Task<PaidOutcome> ShipSkinDetailUI::IExchange() {
    const auto result = co_await MainClient::Ins->ExchangeShipSkin(Rd->id());
    co_return PaidOutcome::Of(result, Msg::ExchangeSkinA::Success);
}

void ShipSkinDetailUI::OnObtained() {
    MenuMgr::Ins->ShowTips("[[get_skin_success]]");
    // The same skin is drawn again because its buttons depend on ownership; the list beside it is
    // told as well, since its item looks different once owned.
    Init(Rd, ShipId, SkinType);
    if (ShipsDetailSceneMgr::Ins) {
        ShipsDetailSceneMgr::Ins->RefreshShipSkinItemState();
    }
}
