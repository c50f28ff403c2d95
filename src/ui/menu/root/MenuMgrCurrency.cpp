/*
 * Keeps the amounts in the top bar in step with the player's stored balances and checks whether a
 * price can be paid. BindTopBar has to run first, since the setters write through the references
 * it takes. Writes of gems, gold and tokens also raise a counter, which RefreshUnwritten compares
 * with an earlier snapshot. A failed check opens a prompt that may lead on to a shop tab.
 */
#include "ui/menu/root/MenuMgr.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecycledList.h"
#include "platform/device/ShareMediator.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/TopInfoMgr.h"
#include "ui/menu/hooks/EconomyScreens.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/LeftMenuMgr.h"
#include "ui/widgets/AvatarMgr.h"

namespace {

// The text on the label serves as the old value: with "250" shown, a write of 250 returns early,
// so no sound plays for a balance that did not move.
void ShowAmount(Text& label, int64_t amount, bool isChange, SoundMgr::Id sound) {
    const std::string digits = std::to_string(amount);
    if (label.GetText() == digits) {
        return;
    }
    if (isChange) {
        Audio::Play(sound);
    }
    label.SetText(digits);
}

} // namespace

void MenuMgr::BindTopBar() {
    Name = TopMgr->Name;
    ScoreText = TopMgr->ScoreText;
    GemText = TopMgr->GemText;
    GoldText = TopMgr->GoldText;
    TokenText = TopMgr->TokenText;
    Avatar = TopMgr->Avatar;
    VipIcon = LMM->VipIcon;

    // SetIsVip does nothing when the value equals mIsVip, so for a player without VIP the icon
    // would get no sprite from it. The plain one is therefore set beforehand.
    VipIcon->SetSprite(VipSpr2);
    SetIsVip(GameData::VipEndTime > DateTime::Now());
    RefereshName();
    ChangeAvtar();
    if (ShareMediator::IsAREnable()) {
        LMM->CameraIcon->SetSprite(ArSpr);
    }
}

// Rewards whose dialogs are still to come are held back, so that they can fly in then.
void MenuMgr::FillCurrencies() {
    // Only local copies are reduced; the stored balances stay whole. With 500 gems, weekly rewards
    // of 20 and 30 and a daily card share of 10, the bar starts at 440.
    const MyPlayer& player = *GameData::MyPlayerInfo;
    int gems = player.gem;
    int64_t gold = player.gold;
    for (const auto& reward : GameData::WeeklyRankRewards) {
        gems -= reward->gem();
    }
    // One day's share is held back, however far vipRewardNum is above zero.
    if (player.vipRewardNum > 0) {
        const auto card = CfgMgr::Settings<Config::subscribe>();
        gems -= card->daily_gem();
        gold -= card->daily_gold();
    }
    SetScore(player.score, false);
    SetGem(gems, false);
    SetGold(gold, false);
    SetToken(player.rmbToken, false);
}

void MenuMgr::SetGem(int gem, bool isChange) {
    // Counted even if the label already shows this amount, so that RefreshUnwritten knows the
    // balance has been dealt with.
    ++writes.Gems;
    ShowAmount(*GemText, gem, isChange, SoundMgr::DiamondChange);
    StopCounts(GemKind);
}

void MenuMgr::SetGold(int64_t gold, bool isChange) {
    ++writes.Gold;
    ShowAmount(*GoldText, gold, isChange, SoundMgr::GoldChange);
    StopCounts(GoldKind);
}

void MenuMgr::SetScore(int score, bool isChange) {
    ShowAmount(*ScoreText, score, isChange, SoundMgr::CupChange);
}

void MenuMgr::SetToken(int64_t token, bool isChange) {
    ++writes.Tokens;
    ShowAmount(*TokenText, token, isChange, SoundMgr::DiamondChange);
    StopCounts(TokenKind);
}

// A count of an earlier reward that still runs would end on the balance from before the purchase, so the purchase's
// balance is written over it, and the count stops.
void MenuMgr::RefreshUnwritten(const BarWrites& before) {
    // Equal counters mean that no setter ran since the snapshot: with before.Gems at 3, a current
    // 3 gets written here, while a 4 is left alone.
    const MyPlayer& player = *GameData::MyPlayerInfo;
    if (writes.Gems == before.Gems) {
        SetGem(player.gem, true);
    }
    if (writes.Gold == before.Gold) {
        SetGold(player.gold, true);
    }
    if (writes.Tokens == before.Tokens) {
        SetToken(player.rmbToken, true);
    }
}

void MenuMgr::SetIsVip(bool value) {
    if (mIsVip != value) {
        mIsVip = value;
        VipIcon->SetSprite(value ? VipSpr1 : VipSpr2);
    }
}

void MenuMgr::RefereshName() {
    Name->SetLiteral(GameData::MyPlayerInfo->name);
}

void MenuMgr::ChangeAvtar() {
    AvatarMgr::AddAvatarMgr(GameData::MyPlayerInfo->region, Avatar->GetNode());
    if (MainSceneMgr::Ins) {
        MainSceneMgr::Ins->FriendRankListView->RefreshCells();
    }
}

bool MenuMgr::CheckDiamondEnough(int needDiamond) {
    return CheckEnough(GameData::MyPlayerInfo->gem >= needDiamond, "[[diamond_not_enough]]",
                       GameConfig::ShowDiamond ? Callback<>(this, &MenuMgr::ToDiamondShop) : Callback<>());
}

bool MenuMgr::CheckGoldEnough(int needGold) {
    return CheckEnough(GameData::MyPlayerInfo->gold >= needGold, "[[gold_not_enough]]", {this, &MenuMgr::ToGoldShop});
}

bool MenuMgr::CheckTokenEnough(int needToken) {
    return CheckEnough(GameData::MyPlayerInfo->rmbToken >= needToken, "[[token_not_enough]]",
                       {this, &MenuMgr::ToTokenShop});
}

// Returns at once, without waiting for the prompt's answer. On false the caller must drop its
// purchase, because nothing resumes it after a visit to the shop.
bool MenuMgr::CheckEnough(bool isEnough, std::string_view prompt, Callback<> toShop) {
    if (isEnough) {
        return true;
    }
    // An empty toShop, as diamonds pass when ShowDiamond is off, leaves a prompt with one button
    // and no way to the shop.
    if (toShop && IsChainOver()) {
        const Ref<PromptDialogMgr> offer = ShowPromptDialog(prompt, 2);
        offer->SetBtn1Text("[[goto_shop]]");
        offer->SetBtn1ClickedEvent(std::move(toShop));
    } else {
        ShowPromptDialog(prompt, 1);
    }
    return false;
}

void MenuMgr::JumpToShop(int tab) {
    ChangeToShop(tab);
    ClearDialog();
}

void MenuMgr::ToDiamondShop() {
    JumpToShop(DiamondTab);
}

void MenuMgr::ToGoldShop() {
    JumpToShop(GoldTab);
}

void MenuMgr::ToTokenShop() {
    JumpToShop(TokenTab);
}

void MenuMgr::ToVipShop() {
    Audio::Play(SoundMgr::ButtonOn);
    if (const Ref<Node> dialog = ShowDialog("VipDialog")) {
        MenuHooks::Economy.InitVipShop(dialog);
    }
}
