/*
 * Shows one good of the clan shop and buys it with clan tokens. Init must come first, since the
 * other methods read the Record it finds. Buy checks the balance and the player's own limit, then
 * IBuy takes one of two paths: gems, gold and crew tokens are requested and booked here, while a
 * chest is requested from within its opening scene. Both paths send the request through
 * IRequestPurchase and end in AfterPurchase on success, in ShowRefusal otherwise.
 */
#include "ui/clan/economy/ClanShopItemUI.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Rewards.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "ui/clan/economy/ClanShopMgr.h"
#include "ui/clan/page/GuildMainMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/hooks/EconomyScreens.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ChestReveal.h"

REGISTER(ClanShopItemUI);

namespace {

// The order matters: IBuy treats each type above CrewTokens as a chest.
enum Kind { Gems = 1, Gold, CrewTokens, PartsChest, CaptainChest };
constexpr int PartsChestModel = 1;

} // namespace

bool ClanShopItemUI::Init(int id, int remainingNum, int hasBuyNum) {
    Record = CfgMgr::GetRecordById<Config::clan_shop>(id);
    // An id that the table lacks leaves the tile unfilled, and the caller learns of it by false.
    if (!Record) {
        return false;
    }
    mHasBuyNum = hasBuyNum;
    ShowPicture();
    Cost->SetText(std::to_string(Record->cost()));
    RefeshRemainigNum(remainingNum);
    return true;
}

int ClanShopItemUI::ChestModelKind() const {
    const auto chest = CfgMgr::GetRecordById<Config::chest>(Record->chestid());
    // Chest types count from 1 and model kinds from 0, so type 2 gives kind 1. A missing chest
    // gives 0.
    return chest ? std::max(0, chest->type() - 1) : 0;
}

int ClanShopItemUI::ChestQuality() const {
    const auto chest = CfgMgr::GetRecordById<Config::chest>(Record->chestid());
    if (!chest || chest->quality_size() == 0) {
        return 1;
    }
    // The player's arena level picks the entry, and levels beyond the list take the last: with six
    // entries, level 9 reads index 5.
    return chest->quality(std::clamp(GameData::MyArenaLv(), 0, chest->quality_size() - 1));
}

void ClanShopItemUI::ShowPicture() {
    // Only a chest has something to preview; the other goods keep their colours.
    ItemBg->SetGreyWhenDisabled(false);
    ItemBg->SetInteractable(Record->type() == PartsChest || Record->type() == CaptainChest);
    switch (Record->type()) {
    case Gems:
        Picture->SetSprite(Sprite::Get("icons/gem"));
        break;
    case Gold:
        Picture->SetSprite(Sprite::Get("icons/gold"));
        break;
    case CrewTokens:
        Picture->SetSprite(Sprite::Get("icons/crew_token"));
        break;
    default: {
        const auto chest = CfgMgr::GetRecordById<Config::chest>(Record->chestid());
        // The model type decides the set of pictures; a chest missing from the table falls back to
        // the parts chests.
        const auto& pictures = chest && chest->type() != PartsChestModel ? CaptainChestSprs : ChestSprs;
        // Qualities count from 1 and are held within the pictures at hand: quality 5 with four
        // pictures shows the fourth, index 3.
        const int quality = std::clamp(ChestQuality(), 1, static_cast<int>(pictures.size()));
        ChestSpr = pictures.at(quality - 1);
        Picture->SetSprite(ChestSpr);
        // A chest shows no amount, so its number is hidden and the line after the switch is
        // skipped.
        PictureNum->GetNode()->SetActive(false);
        return;
    }
    }
    PictureNum->SetText(std::to_string(Record->num()));
}

void ClanShopItemUI::RefeshRemainigNum(int remainingNum) {
    mRemainingNum = remainingNum;
    RemainingNum->SetText(std::to_string(remainingNum));
    CheckBtn();
}

void ClanShopItemUI::CheckBtn() {
    // Only the shop's stock disables the button. The player's own limit leaves it active, and Buy
    // answers a tap with the reason.
    Btn->SetInteractable(mRemainingNum > 0);
}

void ClanShopItemUI::ShowBoxDialog() {
    Audio::Play(SoundMgr::ButtonOn);
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("BpBoxPanel")) {
        MenuHooks::Economy.InitChestContents(dialog, Record->chestid(), ChestSpr);
    }
}

void ClanShopItemUI::Buy() {
    // These checks use local numbers to spare a request that is bound to fail; the server may
    // still refuse, which ShowRefusal handles.
    if (GameData::MyPlayerInfo->clanToken < Record->cost()) {
        MenuMgr::Ins->ShowTips("[[clan_token_not_enough]]");
        Audio::Play(SoundMgr::ErrorSound);
        return;
    }
    if (mHasBuyNum >= Record->personal_max_num()) {
        MenuMgr::Ins->ShowTips("[[clan_shop_max_buy_tips]]");
        Audio::Play(SoundMgr::ErrorSound);
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    Start(IBuy());
}

Task<> ClanShopItemUI::IBuy() {
    // OpenChest is handed the purchase as a task. A false result means that nothing is to be
    // counted; a refusal has been shown by IBuyChest already.
    if (Record->type() > CrewTokens) {
        const bool bought = co_await ChestReveal::OpenChest({.Origin = GameData::TOpenBoxType_SeasonShop,
                                                             .BoxKind = ChestModelKind(),
                                                             .Quality = ChestQuality(),
                                                             .Request = [this] { return IBuyChest(); }});
        if (bought) {
            AfterPurchase();
        }
        co_return;
    }
    // The answer lies outside the block so that the loading screen is gone before any message or
    // animation starts.
    Msg::BuyClanShopItemA answer;
    {
        const LoadingGuard loading;
        answer = co_await IRequestPurchase();
    }
    if (answer.rlt() != Msg::BuyClanShopItemA::Success) {
        ShowRefusal(answer.rlt());
        co_return;
    }
    // The goods are added to the local record by the row's amount, once the server has confirmed
    // the purchase.
    MyPlayer& player = *GameData::MyPlayerInfo;
    if (Record->type() == CrewTokens) {
        player.crewToken += Record->num();
        MenuMgr::Ins->ShowTips("[[receive_success]]");
    } else if (Record->type() == Gold) {
        player.gold += Record->num();
        MenuMgr::Ins->AnimationGetGold(Picture->GetNode(), false);
    } else {
        player.gem += Record->num();
        MenuMgr::Ins->AnimationGetDiamond(Picture->GetNode(), 0, false);
    }
    AfterPurchase();
}

Task<Msg::BuyClanShopItemA> ClanShopItemUI::IRequestPurchase() {
    // The shop's renewal waits while a purchase is under way, so that it does not rebuild this tile beneath it.
    const Ref<ClanShopMgr> shop = ClanShopMgr::Ins;
    // Busy is a count and not a flag, so two purchases at once raise it to 2 and the first to end
    // does not clear it for the other. The local reference keeps both changes on the same shop.
    ++shop->Busy;
    const Msg::BuyClanShopItemA answer = co_await MainClient::Ins->BuyClanShopItem(Record->id());
    --shop->Busy;
    co_return answer;
}

Task<bool> ClanShopItemUI::IBuyChest() {
    const Msg::BuyClanShopItemA answer = co_await IRequestPurchase();
    if (answer.rlt() != Msg::BuyClanShopItemA::Success) {
        ShowRefusal(answer.rlt());
        co_return false;
    }
    // The chest's contents come with the answer and are booked before true is returned.
    Rewards::AddChestContent(answer.pices(), answer.gold(), 0);
    co_return true;
}

void ClanShopItemUI::ShowRefusal(Msg::BuyClanShopItemA::Rlt result) {
    switch (result) {
    case Msg::BuyClanShopItemA::Err_NotEnoughToken:
        if (ClanShopMgr::Ins) {
            ClanShopMgr::Ins->RefreshToken();
        }
        MenuMgr::Ins->ShowTips("[[clan_token_not_enough]]");
        break;
    case Msg::BuyClanShopItemA::Err_NotHas:
        // The stock ran out since the tile was drawn; setting it to 0 also disables the button.
        RefeshRemainigNum(0);
        MenuMgr::Ins->ShowTips("[[clan_shop_no_has]]");
        break;
    case Msg::BuyClanShopItemA::Err_MaxToday:
        // The local count is raised to the limit, so the next tap is stopped in Buy without a
        // request.
        mHasBuyNum = Record->personal_max_num();
        MenuMgr::Ins->ShowTips("[[clan_shop_max_buy_tips]]");
        break;
    default:
        MenuMgr::Ins->ShowTips(ResultName(result));
        break;
    }
}

void ClanShopItemUI::AfterPurchase() {
    // Both counts move by one for each purchase: a stock of 1 falls to 0, which disables the
    // button.
    ++mHasBuyNum;
    RefeshRemainigNum(mRemainingNum - 1);
    if (ClanShopMgr::Ins) {
        ClanShopMgr::Ins->RefreshToken();
    }
    if (GuildMainMgr::Ins && GuildMainMgr::Ins->GetNode()->ActiveInScene()) {
        GuildMainMgr::Ins->RefreshTokens();
    }
}
