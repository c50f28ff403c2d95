#pragma once

#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"
#include "ui/widgets/PaidOutcome.h"

#include <optional>

class Text;

/// What every promotion offer shares: its countdown and end, the guard of its buy button, and the steps after a
/// purchase, which show the promotion that follows the bought one right after it.
class PromotionOfferUI : public Component {
public:
    virtual void Init(int promotionIndex);
    int PromotionIndex() const { return index; }

protected:
    /// Whether a buy button may act: the offer is on the list, has not ended, and the carousel stands still. It plays
    /// the button's sound and stops the carousel.
    bool MayBuy() const;

    /// The same test, with no sound and nothing stopped.
    bool IsBuyable() const;

    /// The steps after a purchase, with the replacement that its answer carries.
    void AfterPurchase(const Msg::BuyPromotionA& answer, float slideAfterSeconds = -1);

    /// The steps after a purchase that brought `next` or nothing. The offer leaves at once if `slideAfterSeconds` is
    /// negative, and else slides away after that pause.
    void AfterPaidPurchase(const Shared<Msg::ShopPromotion>& next, float slideAfterSeconds);

    /// Its own payment for money is under way.
    bool IsPaying() const;

    Shared<Msg::ShopPromotion> Promotion() const;

    /// The tokens that an offer for tokens costs, or 0 when no price names it.
    static int TokenPriceOf(int promotionId);

    /// Buys the whole offer, a package or a captain's pieces, into `bought`.
    Task<PaidOutcome> IBuyWhole(Msg::BuyPromotionA& bought);

    Ref<Node> RemianingTimeIcon;
    Ref<Text> RemainigTimeText;
    /// An offer does not end while its own purchase waits for the answer; it ends after it.
    bool isBuying = false;

private:
    REFLECT(PromotionOfferUI, Component, Fields(RemianingTimeIcon, RemainigTimeText));

    void OnFrame() override;
    /// Run by the carousel, so that an arrow that takes the bought offer away meanwhile neither leaves the carousel
    /// cleaning nor takes the offer after it away too.
    static Task<> IWait(Ref<Node> bought, float seconds);
    std::optional<DateTime> EndTime() const;
    void ShowTimeLeft();

    int index = 0;
};
