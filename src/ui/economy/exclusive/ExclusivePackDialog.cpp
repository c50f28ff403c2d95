/*
 * Shows three packs sold for money and closes itself when the offer's time is up. OnCreate gathers
 * the products of the dialog's kind, fills the items and starts the closing coroutine. Buy notes
 * which pack is being paid for and hands its product to the mediator, whose success callback marks
 * that pack sold, flies the goods and changes the avatar border. Whether a pack is left is kept in
 * GameData through the kind's pointer, so it outlives the dialog.
 */
#include "ui/economy/exclusive/ExclusivePackDialog.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/maths/Math.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "rules/AvatarBorder.h"
#include "rules/CaptainGrowth.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/IapMediater.h"
#include "ui/economy/IapPrice.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/Countdown.h"

REGISTER(ExclusivePackDialog);

namespace {

constexpr std::string_view Yuan = "元";
/// The former price, of which the pack's price is this share.
constexpr float PriceShare = 0.3f;
constexpr float StrikeOverhang = 20;
constexpr float StrikeThickness = 3;

} // namespace

std::string ExclusivePackDialog::OldCostOf(const std::string& price) {
    // Only a whole number before the sign has a former price: "98元" gives 98 / 0.3, about 326.67,
    // and so "327元". Any text that does not parse gives an empty one.
    const auto yuan = TryParse<int>(ReplaceAll(price, Yuan, ""));
    if (!yuan) {
        return "";
    }
    // In single precision, as the price was first written: 30 gives 100, not 101.
    const float former = static_cast<float>(*yuan) / PriceShare;
    return std::to_string(CeilToInt(former)) + std::string(Yuan);
}

void ExclusivePackDialog::OnCreate() {
    // The products must be gathered before the items are filled, since item 0 shows the first
    // match, item 1 the second and so on.
    for (const auto& product : CfgMgr::GetTable<Config::iaps_shop>()->records()) {
        if (product.iap_type() == kind.IapType) {
            Records.push_back(CfgMgr::GetRecordById<Config::iaps_shop>(product.id()));
        }
    }
    // Runs for all three items even when the table has fewer products, so that InitItem can hide
    // the rest.
    for (int index = 0; index < Packs; ++index) {
        InitItem(index);
    }
    RemainingTime->Get<Countdown>()->CountTo(GameData::SpEndTime);
    Start(IRemaining());
}

void ExclusivePackDialog::OnDestroy() {
    const Ref<MainSceneMgr> main = MainSceneMgr::Ins;
    // The main panel looks again only after a purchase, and only while it is showing.
    if (NeedCheck && main && main->GetNode()->ActiveInScene()) {
        main->CheckCanLvUp();
        main->CheckGuide2();
    }
}

Ref<Node> ExclusivePackDialog::ChildOf(int index, std::string_view name) const {
    return Items.at(index)->Find(name);
}

void ExclusivePackDialog::InitItem(int index) {
    // Product, promotion and captain are looked up in turn, and a gap at any step leaves the
    // captain null. The item is then hidden and the others still show.
    const auto product = index < std::ssize(Records) ? Records.at(index) : nullptr;
    const auto offer = product ? CfgMgr::GetRecordById<Config::rmb_promotion>(product->promotion_id()) : nullptr;
    const auto captain = offer ? CfgMgr::GetRecordById<Config::captains>(offer->captain_id()) : nullptr;
    if (!captain) {
        Log::Warning("Exclusive pack {} of kind {} names no captain that the tables have", index, kind.IapType);
        Items.at(index)->SetActive(false);
        return;
    }
    // Clamped because it picks a card picture and a colour: with 4 pictures, quality 5 uses the
    // fourth. The cost lookup below keeps the unclamped quality.
    const int quality = std::clamp(captain->quality(), 1, static_cast<int>(CardBgs.size()));
    const auto cost = CfgMgr::GetRecordByQuality<Config::captain_cost>(captain->quality());
    // The level that the pack's pieces pay for. Without a cost row it stays 1, and the level tip
    // shows only from 2 up.
    const int level = cost ? Rules::LevelPaidBy(*cost, offer->captain_num()) : 1;
    const Ref<Node> tips = ChildOf(index, "LvTips");
    tips->SetActive(level > 1);
    tips->GetBelow<LanguageLabel>()->UpdateParams({std::to_string(level)});

    const Ref<Node> card = ChildOf(index, "CardBg");
    card->Get<Image>()->SetSprite(CardBgs.at(quality - 1));
    const auto name = card->Find<LanguageLabel>("Name");
    name->UpdateValue(fmt::format("[[captain{}]]", captain->id()));
    name->GetText()->SetColor(GameConfig::ShipNameColors.at(quality - 1));
    card->Find<Image>("Icon")->SetSprite(MenuMgr::Ins->GetCaptainCardSpr(captain->id() - 1));
    card->Find<Image>("SkillBg")->SetSprite(ShipResources::GetCaptainSkillBgSprByQ(quality));
    card->Find<Image>("SkillBg/SkillIcon")->SetSprite(ShipResources::GetCaptainSkillSprById(captain->id()));
    card->Find<Text>("Num")->SetText("×" + std::to_string(offer->captain_num()));

    ChildOf(index, "GoldNum")->Get<Text>()->SetText(std::to_string(offer->gold_num()));
    // DiamondNum is looked up only for a kind that shows gems, so the other kind's items need no
    // such child.
    if (kind.ShowsGems) {
        ChildOf(index, "DiamondNum")->Get<Text>()->SetText(std::to_string(offer->diamond_num()));
    }
    ChildOf(index, "Btn")->Find<Text>("Cost")->SetText(product->price_rmb());
    const auto oldCost = ChildOf(index, "OldCost")->Get<Text>();
    oldCost->SetText(OldCostOf(product->price_rmb()));
    oldCost->GetNode()->Find<Rect>("Line")->SetSize({oldCost->PreferredWidth() + StrikeOverhang, StrikeThickness});
    CheckBtn(index);
}

// Switches an item between its two looks: a pack still left shows its button, limit and former
// price, and a sold one shows the sold-out cover instead.
void ExclusivePackDialog::CheckBtn(int index) {
    const bool isBuyable = kind.Buyable->at(index);
    ChildOf(index, "SoldOutBg")->SetActive(!isBuyable);
    for (const char* shownWhileBuyable : {"Btn", "Limit", "OldCost"}) {
        ChildOf(index, shownWhileBuyable)->SetActive(isBuyable);
    }
}

void ExclusivePackDialog::Buy(int index) {
    // Nothing is sold once the clock is at 0, nor for an item without a product.
    if (GameData::GetNowTimeSpanSec(GameData::SpEndTime) == 0 || index >= std::ssize(Records)) {
        return;
    }
    // Setting this before the billing check does not hold the dialog open by itself, since
    // IsPaying also asks the mediator.
    StopRemaining = true;
    if (RefusesWithoutBilling()) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowLoading(true);
    IapMediater& mediator = *IapMediater::Instance();
    mediator.BuySuccessCallback = {this, &ExclusivePackDialog::BuyIapSucceess};
    // The callback is not told which pack was paid for, so the index is kept here before the
    // payment starts.
    CurIndex = index;
    mediator.BuyProductID(Records.at(index)->product_id());
}

void ExclusivePackDialog::BuyIapSucceess(Shared<Msg::ShopPromotion> /*newPromotion*/) {
    StopRemaining = false;
    // Must come before CheckBtn, which reads this flag to show the pack as sold.
    kind.Buyable->at(CurIndex) = false;
    CheckBtn(CurIndex);
    FlyGoods();
    PutOnBorder();
    NeedCheck = true;
}

// The goods fly from the bought item's own icons, so CurIndex must still be that of the paid pack.
void ExclusivePackDialog::FlyGoods() {
    if (kind.ShowsGems) {
        MenuMgr::Ins->AnimationGetDiamond(ChildOf(CurIndex, "DiamondIcon"), 0, false);
    }
    MenuMgr::Ins->AnimationGetGold(ChildOf(CurIndex, "GoldIcon"), false);
    const Ref<Node> card = ChildOf(CurIndex, "CardBg");
    MenuMgr::Ins->AddOnhookItem(card, card->Get<Rect>()->WorldPosition(), MenuMgr::CaptainPieceItem, 0, false, 1);
}

void ExclusivePackDialog::PutOnBorder() {
    // A reference into the player data, so the assignment below changes the player's avatar
    // itself. When WithExclusive gives nothing, the avatar stays and no redraw is asked for.
    std::string& avatar = GameData::MyPlayerInfo->region;
    if (auto bordered = AvatarBorder::WithExclusive(avatar)) {
        avatar = std::move(*bordered);
        MenuMgr::Ins->ChangeAvtar();
    }
}

bool ExclusivePackDialog::IsPaying() const {
    // A payment that failed or was cancelled holds nothing back.
    return StopRemaining && IapMediater::Instance()->IsPaying();
}

Task<> ExclusivePackDialog::IRemaining() {
    co_await Until([] { return GameData::GetNowTimeSpanSec(GameData::SpEndTime) < 1; });
    // If the time runs out during a payment or an animation, the dialog stays until both are over.
    co_await Until([this] { return !IsPaying() && !Animationing; });
    CloseAnim("");
}
