/*
 * Shows one free gift chest and claims it. Init sets the look and keeps whether the chest may be
 * taken, which decides if the button claims or just closes. A claim runs in IOpen, straight away
 * or from the advert's callback: it asks the server, redraws the shop, reveals the chest and then
 * destroys the dialog.
 */
#include "ui/economy/gifts/GiftBoxDialog.h"

#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "rules/Chests.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/gifts/FreeBoxItemUI.h"
#include "ui/economy/gifts/FreeGifts.h"
#include "ui/economy/gifts/GiftsSceneMgr.h"
#include "ui/economy/shop/ShopSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ChestContentsView.h"
#include "ui/widgets/RewardedAdvert.h"

REGISTER(GiftBoxDialog);

namespace {

/// The `type` of a chest of ship parts.
constexpr int ShipPartsChest = 1;

} // namespace

void GiftBoxDialog::OnCreate() {
    Ins = this;
}

void GiftBoxDialog::Init(int index, bool canReceive) {
    CanReceive = canReceive;
    // An index out of range takes the nearest picture: 0 shows the first, and 9 with three
    // pictures the third.
    BoxIcon->SetSprite(Sprs.at(std::clamp<int>(index - 1, 0, std::ssize(Sprs) - 1)));
    BoxName->Show(fmt::format("[[free_chest{}]]", std::clamp(index, 1, FreeGifts::Boxes)), {""});
    Contents->Show(FreeGifts::ChestOf(index), GameData::MyArenaLv());
    BtnText->SetActive(!canReceive);
    BtnText2->SetActive(canReceive);
    AdIcon->SetActive(canReceive && GameConfig::IsSupportAd);
}

void GiftBoxDialog::ShowTips(bool show) {
    TipsToggle.Show(*this, Tips, show);
}

void GiftBoxDialog::BtnOnclick() {
    if (!CanReceive) {
        Close();
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    if (GameConfig::IsSupportAd) {
        // The claim is passed as the advert's callback, so it does not start with the advert
        // itself.
        Start(RewardedAdvert::IShow(Msg::GetChestAdChannelR::ShopFreeChest, {this, [this] { Start(IOpen()); }}));
    } else {
        Start(IOpen());
    }
}

Task<> GiftBoxDialog::IOpen() {
    const auto pauseRow = [](bool paused) {
        if (FreeBoxItemUI::Ins) {
            FreeBoxItemUI::Ins->StopRemaining = paused;
        }
    };
    // Keeps the shop row's OnFrame from changing the row during the claim. Both the failing and
    // the successful path must lift the pause again.
    pauseRow(true);
    CardResourceMgr::Ins->ClearCards();
    // Box, kind and quality are worked out before the request, so the reveal shows the chest as it
    // stood when the claim began.
    const int box = GameData::MyPlayerInfo->giftProcess;
    const auto chest = CfgMgr::GetRecordById<Config::chest>(FreeGifts::ChestOf(box));
    const int arena = GameData::MyArenaLv();
    // A gift of ship parts comes in a gift box, any other in a captain's chest.
    const int kind =
        !chest || chest->type() == ShipPartsChest ? CardResourceMgr::FreeChest : CardResourceMgr::CaptainChest;
    // Without a chest row the reveal uses quality 1.
    const int quality = chest ? Rules::AtArena(chest->quality(), arena) : 1;
    {
        // The block ends the guard's life before the reveal starts.
        const LoadingGuard loading;
        co_await Until([] { return MainClient::Ins->Connected() && GameData::HasChannelLogin; });
        const auto result = co_await MainClient::Ins->PickFreeChest();
        // A refusal shows its result and leaves the dialog open; nothing is revealed or redrawn.
        if (result != Msg::PickFreeChestA::Success) {
            pauseRow(false);
            MenuMgr::Ins->ShowPromptDialog(ResultName(result), 1);
            co_return;
        }
    }
    GameData::OpenBoxType = GameData::TOpenBoxType_Gift;
    if (FreeBoxItemUI::Ins) {
        FreeBoxItemUI::Ins->Init();
    }
    // The parts won show at once in the parts offers' counts.
    if (ShopSceneMgr::Ins) {
        ShopSceneMgr::Ins->RefreshParts();
    }
    pauseRow(false);
    co_await MenuMgr::Ins->IRevealChest(kind, quality);
    if (GiftsSceneMgr::Ins) {
        GiftsSceneMgr::Ins->Redraw();
    }
    // Comes last because this coroutine belongs to the dialog and still uses it until here.
    GetNode()->Destroy();
}
