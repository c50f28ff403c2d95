#pragma once

#include "config/Row.h"
#include "config/config.pb.h"
#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"
#include "rules/Reward.h"
#include "ui/widgets/PaidOutcome.h"

#include <optional>

class Image;
class LanguageLabel;
class PaidAction;
class Sprite;
class Text;

/// What both kinds of holiday sale share: the countdown and end of the sale, the guard of its buy buttons, the price
/// of a sale for money, the purchase in either way, and the steps after it, which open its chest or close the dialog
/// and put the sale that follows it, if any, right after it in the carousel.
class HolidayOfferUI : public Component {
public:
    /// Sets the offer up for a row of `onsale`.
    virtual void Init(int id);
    /// The button of a sale for money.
    void BuyIap();
    void BuyIapSucceess(Shared<Msg::HolidayPromotion> newPromotion);

    int PromotionId = 0;

protected:
    /// Whether a buy button may act: the sale is on the list, has not ended, no purchase of it is under way, and the
    /// carousel stands still.
    bool IsBuyable() const;
    /// Plays the button's sound and stops the carousel.
    void StartBuying();
    /// The price of a sale for money, retried until the tables have one.
    void ShowIapPrice();
    /// Shows the price in a currency with its icon, and hides the button of money.
    void ShowCurrencyPrice(int amount, const Shared<Sprite>& icon);
    /// Buys for game currency: `cost` checked, the request sent, and what it brought shown.
    void BuyFor(Currency currency, int amount);

    /// The chest's look in the reveal.
    int RevealedLook() const;
    /// The chest's model in the reveal, as `CardResourceMgr::LoadBoxObjs` takes it.
    virtual int RevealedKind() const;
    /// The top bar after a purchase.
    virtual void RefreshTopBar();

    Ref<LanguageLabel> Des1;
    Ref<Node> Btn1;
    Ref<Node> Btn2;
    Ref<Text> Cost;
    Ref<Text> Cost2;
    Ref<Image> Cost2Icon;
    Shared<Sprite> GoldSpr;
    Ref<Node> RemianingTimeIcon;
    Ref<Text> RemainigTimeText;
    Ref<PaidAction> Paid;
    std::string ProductId;
    Row<Config::onsale> Rd;
    Row<Config::onsale_shop> ShopRd;

private:
    REFLECT(HolidayOfferUI, Component,
            Fields(Des1, Btn1, Btn2, Cost, Cost2, Cost2Icon, GoldSpr, RemianingTimeIcon, RemainigTimeText, Paid),
            Actions(BuyIap));

    void OnFrame() override;
    std::optional<DateTime> EndTime() const;
    void ShowTimeLeft();
    bool IsPaying() const;
    bool IsChest() const { return Rd && Rd->is_chest() == 1; }
    Task<PaidOutcome> IBuy();
    void OnBought();
    Task<> ICheckShowBox(Shared<Msg::HolidayPromotion> newPromotion);
    void Deliver(const Shared<Msg::HolidayPromotion>& newPromotion);
    void AfterPurchase(const Shared<Msg::HolidayPromotion>& newPromotion);
    Task<> IWait();

    Msg::BuyHolidayPromotionA answer;
    bool isBuying = false;
};
