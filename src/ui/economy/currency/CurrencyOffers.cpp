/*
 * Fills the shop's token, diamond and gold panels and carries out their purchases. Each panel
 * clones its template into its grid once for each table row, and the clone's Init keeps that row,
 * which its Buy later reads, so Init must come first. Tokens go through the store's billing: Buy
 * leaves a callback with the mediator, and a coroutine then fetches the new balance. Diamonds and
 * gold instead hand a cost, a request and a success step to their PaidAction. The double-token
 * list in GameData is shared by all token offers, so a sale makes the whole panel check it again.
 */
#include "ui/economy/currency/CurrencyOffers.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "rules/TokenPacks.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/IapMediater.h"
#include "ui/economy/IapPrice.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ButtonTouch.h"
#include "ui/widgets/PaidAction.h"

REGISTER(TokenItemUI);
REGISTER(DiamondItemUI);
REGISTER(GoldItemUI);
REGISTER(TokenPanelUI);
REGISTER(DiamondPanelUI);
REGISTER(GoldPanelUI);

namespace {

/// Offers show the picture of their row, from 1.
Shared<Sprite> PictureOf(const std::vector<Shared<Sprite>>& pictures, int id) {
    // Ids past either end take the nearest picture: with 4 pictures, id 6 shows the fourth and id
    // 0 the first. The list must hold at least one picture.
    return pictures.at(std::clamp(id, 1, static_cast<int>(pictures.size())) - 1);
}

} // namespace

void TokenItemUI::Init(int id, bool /*isOff*/) {
    // The row comes first, since CheckDouble below and a later Buy both read it.
    Rd = CfgMgr::GetRecordById<Config::token_shop>(id);
    ProductId = Rd->product_id();
    Icon->SetSprite(PictureOf(Sprs, Rd->id()));
    Name->UpdateValue(fmt::format("{}[[token]]", Rd->num()));
    CostValue->SetText(Rd->price_rmb());
    CheckDouble();
}

// A pack whose id is still in HasDoubleToken counts as doubled. The badge shows for a doubled pack
// whatever its bonus, and for others only with a bonus above 0.
void TokenItemUI::CheckDouble() {
    const bool isDoubled = std::ranges::count(GameData::HasDoubleToken, Rd->id()) > 0;
    const int bonus = TokenPacks::BonusOf(*Rd, isDoubled);
    ExtraBg->SetActive(isDoubled || bonus > 0);
    if (isDoubled || bonus >= 1) {
        ExtraNum->SetText(std::to_string(bonus));
        // Doubling wins over an ordinary bonus: a doubled pack is labelled as a first purchase,
        // while an undoubled one with a bonus of 5 shows 5 as an extra.
        ExtraLabel->UpdateValue(isDoubled ? "[[first_give]]" : "[[extra_give]]");
    }
}

void TokenItemUI::Buy() {
    if (RefusesWithoutBilling()) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowLoading(true);
    // The callback and the current id are set before BuyGem, so that they are in place whenever
    // the purchase reports back.
    IapMediater::Instance()->BuyTokenSuccessCallback = {this, &TokenItemUI::BuyDiamondSucceess};
    GameData::CurRmbTokenId = Rd->id();
    IapMediater::Instance()->BuyGem(ProductId, std::to_string(Rd->num()));
}

// The mediator calls this after a paid token pack. The rest has to wait for the server, so it runs
// as a coroutine.
void TokenItemUI::BuyDiamondSucceess() {
    Start(IRefreshToken());
}

Task<> TokenItemUI::IRefreshToken() {
    const LoadingGuard loading;
    // The balance is fetched before the token animation starts.
    co_await MainClient::Ins->GetCurToken();
    if (const auto found = std::ranges::find(GameData::HasDoubleToken, Rd->id());
        found != GameData::HasDoubleToken.end()) {
        // A first purchase uses up the pack's doubling: with ids 1, 2 and 3 listed, buying pack 2
        // leaves 1 and 3. The panel then redraws the badges, this offer's among them. A pack that
        // is not listed changes nothing.
        GameData::HasDoubleToken.erase(found);
        if (const Ref<TokenPanelUI> panel = GetNode()->GetAbove<TokenPanelUI>()) {
            panel->CheckDouble();
        }
    }
    MenuMgr::Ins->AnimationGetToken(Icon->GetNode(), false);
    // Ends the loading display that Buy turned on.
    MenuMgr::Ins->ShowLoading(false);
}

void DiamondItemUI::Init(int id, bool /*isOff*/) {
    Rd = CfgMgr::GetRecordById<Config::exchange_diamond>(id);
    Icon->SetSprite(PictureOf(Sprs, Rd->id()));
    Name->UpdateValue(fmt::format("[[shop_diamond{}]]", Rd->id()));
    Num->SetText(std::to_string(Rd->gem()));
    Btn->Get<ButtonTouch>()->SetTipsText("[[token_not_enough]]", "");
    CostValue->SetText(std::to_string(Rd->token()));
}

void DiamondItemUI::Buy() {
    Audio::Play(SoundMgr::ButtonOn);
    // The cost goes in beside the request, so this offer compares no balances itself. The success
    // step reads the token balance from the player data when it runs, rather than subtracting the
    // price here.
    Paid->Run({.Cost = {Currency::RmbToken, Rd->token()},
               .Send = [this] { return IBuy(); },
               .OnSuccess = {this, [this] {
                                 MenuMgr::Ins->AnimationGetDiamond(Icon->GetNode(), 0, false);
                                 MenuMgr::Ins->SetToken(GameData::MyPlayerInfo->rmbToken, true);
                             }}});
}

Task<PaidOutcome> DiamondItemUI::IBuy() {
    // The answer has no result: its balances tell.
    co_await MainClient::Ins->BuyGem(Rd->id());
    co_return PaidOutcome{.Success = true};
}

void GoldItemUI::Init(const Row<Config::exchange_shop>& rd, bool isOff) {
    Rd = rd;
    OffBg->SetActive(isOff);
    Name->UpdateValue(fmt::format("[[shop_gold{}]]", Rd->id()));
    Icon->SetSprite(PictureOf(Sprs, Rd->id()));
    Num->SetText(std::to_string(Rd->gold()));
    CostValue->SetText(std::to_string(Rd->gem()));
}

void GoldItemUI::Buy() {
    Audio::Play(SoundMgr::ButtonOn);
    // The same course as for diamonds, but paid in gems and with ShowsRefusal turned off.
    Paid->Run({.Cost = {Currency::Gems, Rd->gem()},
               .Send = [this] { return IBuy(); },
               .OnSuccess = {this,
                             [this] {
                                 MenuMgr::Ins->SetGem(GameData::MyPlayerInfo->gem, true);
                                 MenuMgr::Ins->AnimationGetGold(Icon->GetNode(), false);
                             }},
               .ShowsRefusal = false});
}

Task<PaidOutcome> GoldItemUI::IBuy() {
    const auto result = co_await MainClient::Ins->Exchange(Rd->id());
    // Unlike BuyGem, Exchange answers with a result code, and ExchangeA::Success is the one given
    // here as success.
    co_return PaidOutcome::Of(result, Msg::ExchangeA::Success);
}

void TokenPanelUI::Init() {
    Items.clear();
    for (const auto& row : CfgMgr::GetTable<Config::token_shop>()->records()) {
        const Ref<TokenItemUI> item = TokenItem->Instantiate(Grid)->Get<TokenItemUI>();
        item->Init(row.id(), false);
        Items.push_back(item);
    }
}

// Goes over all offers, not just the one sold, and each looks up its own id again.
void TokenPanelUI::CheckDouble() {
    for (const Ref<TokenItemUI>& item : Items) {
        item->CheckDouble();
    }
}

void DiamondPanelUI::Init() {
    Items.clear();
    for (const auto& row : CfgMgr::GetTable<Config::exchange_diamond>()->records()) {
        const Ref<DiamondItemUI> item = DiamondItem->Instantiate(Grid)->Get<DiamondItemUI>();
        item->Init(row.id(), false);
        Items.push_back(item);
    }
}

void GoldPanelUI::Init() {
    for (const auto& row : CfgMgr::GetTable<Config::exchange_shop>()->records()) {
        // The item takes a row handle rather than an id, so the row is looked up again by its id.
        // No list is kept, as the panel has no later work on its items.
        GoldItem->Instantiate(Grid)->Get<GoldItemUI>()->Init(CfgMgr::GetRecordById<Config::exchange_shop>(row.id()),
                                                             false);
    }
}
