/*
 * Turns an offer's optional end into a countdown text and an ended check; an offer without an end
 * never counts as ended.
 */
#include "ui/widgets/OfferClock.h"

#include "data/GameData.h"
#include "engine/ui/Text.h"

void ShowOfferTimeLeft(Text& text, std::optional<DateTime> end) {
    if (end) {
        text.SetText(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(*end)));
    }
}

bool HasOfferEnded(std::optional<DateTime> end, bool isPurchaseWaiting) {
    return end && *end <= DateTime::Now() && !isPurchaseWaiting;
}
