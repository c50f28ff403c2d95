#pragma once

#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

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

    /// The steps after a purchase, for an offer that leaves at once.
    void AfterPurchase(const Msg::BuyPromotionA& answer);

    Shared<Msg::ShopPromotion> Promotion() const;

    Ref<Node> RemianingTimeIcon;
    Ref<Text> RemainigTimeText;
    /// An offer does not end while its own purchase waits for the answer; it ends after it.
    bool isBuying = false;

private:
    REFLECT(PromotionOfferUI, Component, Fields(RemianingTimeIcon, RemainigTimeText));

    void OnFrame() override;
    std::optional<DateTime> EndTime() const;
    void ShowTimeLeft();

    int index = 0;
};
