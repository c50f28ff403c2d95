/*
 * Takes turns showing the live offers on the main panel and opens the one on show when it is
 * pressed. `RefreshPromotion` rebuilds the lists, prefers holiday offers to shop offers, and lets
 * `TakeTurn` choose the next and start the timer that leads back to it. `CountDownPromotion`
 * refreshes early when the offer on show runs out. `CurPromotionIndex` serves both lists, so it is
 * meaningful only for the list filled by the latest refresh.
 */
#include "ui/menu/main_panel/MainSceneMgr.h"

#include "assets/Asset.h"
#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/hooks/EconomyScreens.h"
#include "ui/menu/main_panel/Countdown.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/Unlocks.h"
#include "ui/widgets/OfferClock.h"
#include "ui/widgets/SaleTitle.h"

namespace {

/// Seconds for which each offer is shown.
constexpr float WaitTime = 30;

constexpr int PaidOfferChest = 8;
constexpr int FirstCardChest = 14;
constexpr int FirstCardTag = 2;

/// The child of the offer's button that shows it, with its picture and the number of its caption.
struct OfferLook {
    std::string_view Child;
    Shared<Sprite> Picture;
    int Tag = 0;
};

// The row is looked up for every type but used only for paid ones, where it must exist; `IsKnown`
// has dropped offers without it before they get here.
OfferLook LookOf(const Msg::ShopPromotion& offer, const std::vector<Shared<Sprite>>& chests,
                 const std::vector<Shared<Sprite>>& cards) {
    const auto paid = CfgMgr::GetRecordById<Config::rmb_promotion>(offer.param());
    switch (offer.promotiontype()) {
    case Msg::PT_Iap: {
        const int quality = Entry(CfgMgr::GetRecordById<Config::chest>(PaidOfferChest)->quality(), paid->arena());
        return {.Child = "BoxIcon", .Picture = chests.at(quality), .Tag = 1};
    }
    case Msg::PT_Parts:
        return {.Child = "Image", .Picture = ShipResources::GetShipSprById(offer.param()), .Tag = 4};
    case Msg::PT_NewIapParts:
        return {.Child = "Image", .Picture = ShipResources::GetShipSprById(paid->ship_id()), .Tag = 5};
    case Msg::PT_IapParts:
        return {.Child = "Image", .Picture = ShipResources::GetShipSprById(paid->ship_id()), .Tag = 6};
    case Msg::PT_IapCaptain:
        return {.Child = "Captain", .Picture = ShipResources::GetCaptainCardSprById(paid->captain_id()), .Tag = 7};
    default: {
        // Turns the offer's parameter into an index that stays inside `cards`. With two cards, 15
        // gives index 1 and tag 3, a larger 20 is held at the same card, and a smaller 3 falls
        // back to index 0 and tag 2.
        const int card =
            std::clamp(offer.param(), FirstCardChest, FirstCardChest + static_cast<int>(cards.size()) - 1) -
            FirstCardChest;
        return {.Child = "CardIcon", .Picture = cards.at(card), .Tag = FirstCardTag + card};
    }
    }
}

bool IsStale(const OrderedMap<int, DateTime>& refreshTimes, int key) {
    return HasOfferEnded(OfferEnd(refreshTimes, key), false);
}

/// A paid offer names a row, which a server with newer tables may have and this client not.
bool IsKnown(const Msg::ShopPromotion& offer) {
    // These are the types for which `LookOf` reads the row. A new case there that reads it needs
    // an entry here; other types pass without a row.
    constexpr std::array PaidTypes{Msg::PT_Iap, Msg::PT_IapParts, Msg::PT_NewIapParts, Msg::PT_IapCaptain};
    return std::ranges::count(PaidTypes, offer.promotiontype()) == 0 ||
           CfgMgr::GetRecordById<Config::rmb_promotion>(offer.param());
}

std::vector<Shared<Msg::ShopPromotion>> LiveShopPromotions() {
    std::vector<Shared<Msg::ShopPromotion>> live;
    for (const auto& [key, offer] : GameData::ShopPromotionList) {
        // The state is either a single mark or four of them: "1,1,1,1" is sold out, while
        // "1,0,1,1" still has something to sell.
        const bool isSoldOut = offer->state() == "1" || offer->state() == "1,1,1,1";
        if (IsKnown(*offer) && !isSoldOut && !IsStale(GameData::ShopPromotionRefreshTimes, offer->index())) {
            live.push_back(offer);
        }
    }
    return live;
}

} // namespace

// Offers without a row are left out, because `ShowHolidayPromotion` reads the row without testing
// it. The pop-up chain draws from this list too.
std::vector<Shared<Msg::HolidayPromotion>> MainSceneMgr::LiveHolidayPromotions() {
    std::vector<Shared<Msg::HolidayPromotion>> live;
    for (const auto& [key, offer] : GameData::HolidayPromotionList) {
        if (CfgMgr::GetRecordById<Config::onsale>(offer->id()) &&
            !IsStale(GameData::HolidayPromotionRefreshTimes, offer->id())) {
            live.push_back(offer);
        }
    }
    return live;
}

void MainSceneMgr::RefreshPromotion() {
    Offers->SetActive(Unlocks::HasFinishedTraining());
    if (!Offers->Active()) {
        return;
    }
    HolidayPromotionTmpList = LiveHolidayPromotions();
    // Emptied even when holiday offers take over, which hides the shop button below and gives the
    // sale no weight in `ShowWeightedPromotion`.
    PormotionTmpList.clear();
    const bool isHoliday = !HolidayPromotionTmpList.empty();
    if (isHoliday) {
        TakeTurn(HolidayPromotionTmpList.size());
        ShowHolidayPromotion(*HolidayPromotionTmpList[CurPromotionIndex]);
    } else if (PormotionTmpList = LiveShopPromotions(); !PormotionTmpList.empty()) {
        TakeTurn(PormotionTmpList.size());
        ShowShopPromotion(*PormotionTmpList[CurPromotionIndex]);
    }

    const DateTime now = DateTime::Now();
    const bool isUnlocked = Unlocks::ArenaLevel() >= Unlocks::Thresholds()->shop();
    // The VIP and subscription buttons fill the place only when no offer of either kind is live.
    const bool isVacant = isUnlocked && !isHoliday && PormotionTmpList.empty();
    HolidayPromotionBtn->SetActive(isUnlocked && isHoliday);
    PromotionBtn->SetActive(isUnlocked && !PormotionTmpList.empty());
    VipBtn->SetActive(isVacant && GameConfig::ShowVip && GameData::VipEndTime <= now);
    // Reads the state that the line above has just set, so the order matters: the subscription
    // appears only if the VIP button does not.
    SubscribeBtn->SetActive(isVacant && !VipBtn->Active() && GameConfig::ShowSubscribe &&
                            GameData::SubscribeEndTime <= now);
}

// `offers` must not be 0. Index 1 of 3 moves to 2, and 2 returns to 0; an index left over from a
// longer list also falls back to 0. Since each refresh comes through here, an early one also moves
// to the next offer.
void MainSceneMgr::TakeTurn(size_t offers) {
    CurPromotionIndex = CurPromotionIndex + 1 < offers ? CurPromotionIndex + 1 : 0;
    // Without this, a refresh before the 30 seconds are up would leave the old wait running beside
    // the new one. A single offer needs no timer.
    RefreshPromotionC.Stop();
    if (offers > 1) {
        RefreshPromotionC = Start(IRefreshPromotion());
    }
}

// Waits once; the repetition comes from `RefreshPromotion`, which starts the next wait through
// `TakeTurn`.
Task<> MainSceneMgr::IRefreshPromotion() {
    co_await Seconds(WaitTime);
    RefreshPromotion();
}

void MainSceneMgr::ShowHolidayPromotion(const Msg::HolidayPromotion& offer) {
    const auto row = CfgMgr::GetRecordById<Config::onsale>(offer.id());
    // Decides which of the two pictures is shown and which holiday sprite it receives; the other
    // is hidden.
    const bool isChest = row->is_format_mode() == 1;
    const Ref<Image> chest = HolidayPromotionBtn->Find<Image>("BoxIcon");
    const Ref<Image> goods = HolidayPromotionBtn->Find<Image>("PromotionIcon");
    chest->GetNode()->SetActive(isChest);
    goods->GetNode()->SetActive(!isChest);
    Asset::Ins->SafeChangeHolidaySpr(HolidayPromotionBtn->Find<Image>("Bg"), "holiday_promotion_main_bg", false);
    Asset::Ins->SafeChangeHolidaySpr(isChest ? chest : goods, isChest ? "holiday_chest_icon" : "holiday_promotion_icon",
                                     false);

    ShowSaleTitle(*HolidayPromotionBtn->Find<LanguageLabel>("Name"), *row);
}

void MainSceneMgr::ShowShopPromotion(const Msg::ShopPromotion& offer) {
    const OfferLook look = LookOf(offer, BoxSprs, PromotionCardSprs);
    for (const std::string_view child : {"Image", "BoxIcon", "CardIcon", "Captain"}) {
        PromotionBtn->Find(child)->SetActive(child == look.Child);
    }
    PromotionBtn->Find<Image>(look.Child)->SetSprite(look.Picture);
    // Both bubbles are children of `Image`, so the second, though switched on for every other
    // type, is seen only when that picture is shown.
    PromotionBtn->Find("Image/bubble1")->SetActive(offer.promotiontype() == Msg::PT_Parts);
    PromotionBtn->Find("Image/bubble2")->SetActive(offer.promotiontype() != Msg::PT_Parts);
    // The tag completes a text key: 4 gives `[[promotion_chest_tag4]]`.
    PromotionBtn->Find<LanguageLabel>("Name")->UpdateValue(fmt::format("[[promotion_chest_tag{}]]", look.Tag));
}

// A visible button implies that the latest refresh filled its list and set the index, which the
// `at` calls depend on.
void MainSceneMgr::CountDownPromotion() {
    if (HolidayPromotionBtn->ActiveInScene()) {
        if (IsStale(GameData::HolidayPromotionRefreshTimes, HolidayPromotionTmpList.at(CurPromotionIndex)->id())) {
            RefreshPromotion();
        }
    } else if (PromotionBtn->ActiveInScene()) {
        const OrderedMap<int, DateTime>& ends = GameData::ShopPromotionRefreshTimes;
        const int key = PormotionTmpList.at(CurPromotionIndex)->index();
        // An offer without an end time has no entry, and its clock is hidden together with its
        // frame.
        PromotionRemainingTime->GetNode()->Parent()->SetActive(ends.contains(key));
        ShowTimeUntil(*PromotionRemainingTime, ends.ValueOr(key));
        // Comes last because the refresh rebuilds the list and moves the index that the lines
        // above have used.
        if (IsStale(ends, key)) {
            RefreshPromotion();
        }
    }
}

void MainSceneMgr::ToShowPromotion() {
    // Also covers an empty list: 0 is not below 0, so the press is ignored without a sound.
    if (CurPromotionIndex < PormotionTmpList.size()) {
        Audio::Play(SoundMgr::ButtonOn);
        if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("PromotionDialog")) {
            MenuHooks::Economy.InitPromotion(dialog, PromotionKind::ShopPromotion,
                                             PormotionTmpList[CurPromotionIndex]->index());
        }
    }
}

void MainSceneMgr::ToShowHolidayPromotion() {
    if (CurPromotionIndex < HolidayPromotionTmpList.size()) {
        Audio::Play(SoundMgr::ButtonOn);
        if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("HolidayPromotionDialog")) {
            // Holiday offers are identified by their `id`, whereas shop offers are passed on by
            // `index`.
            MenuHooks::Economy.InitHolidayPromotion(dialog, HolidayPromotionTmpList[CurPromotionIndex]->id());
        }
    }
}
