/*
 * Writes attribution reports to the debug log. The indexed form checks both bounds first, then
 * goes through the plain one, so a bad index logs nothing.
 */
#include "data/account/AttributionMgr.h"

#include "engine/core/Log.h"

void AttributionMgr::SendEvent(Token EventCode) {
    Log::Debug("Attribution event {}", EventCode);
}

void AttributionMgr::SendEvent(std::span<const Token> table, int64_t index) {
    if (index >= 0 && index < std::ssize(table)) {
        SendEvent(table[index]);
    }
}

void AttributionMgr::SendIapEvent(double revenue, std::string_view currencyCode, std::string_view /*transactionId*/) {
    Log::Debug("Attribution of a purchase of {} {}", revenue, currencyCode);
}
