/*
 * Looks up tokens in a login result and unpacks the list of notices. The token getters search by
 * type, and GetAccessToken picks the type that matches the account's platform. What is missing
 * yields an empty value, not an exception.
 */
#include "platform/nerio/Results.h"

#include "engine/core/Log.h"
#include "platform/nerio/StrictJson.h"

namespace Nerio {

std::string LoginRet::GetTokenByType(int type) const {
    const auto found = std::ranges::find(token, type, &TokenRet::type);
    return found != token.end() ? found->value : "";
}

std::int64_t LoginRet::GetTokenExpireByType(int type) const {
    const auto found = std::ranges::find(token, type, &TokenRet::type);
    return found != token.end() ? found->expiration : 0;
}

// The result is a plain std::string, so it no longer has the masking that Secret gets in ToString.
// Platforms without a case give an empty text.
std::string LoginRet::GetAccessToken() const {
    switch (platform) {
    case ePlatform_Parlo:
        return GetTokenByType(eTokenType::eToken_Vexu_Access);
    case ePlatform_Tavi:
    case ePlatform_TaviHall:
        return GetTokenByType(eTokenType::eToken_Tavi_Access);
    case ePlatform_Guest:
        return GetTokenByType(eTokenType::eToken_Guest_Access);
    case ePlatform_Apple:
        return GetTokenByType(eTokenType::eToken_Apple_Access);
    default:
        return {};
    }
}

std::vector<NoticeInfo> NoticeInfoList::ParseJson(std::string_view text) {
    try {
        // A missing key or a text that is no JSON object throws here and is logged; a value that
        // is no array gives an empty list without a log line. Parse then reads the text again and
        // handles its own failures, so one ill-formed notice empties the whole list.
        if (StrictJson::Parse(text).at("_notice_list").is_array()) {
            return Parse<NoticeInfoList>(text).list;
        }
    } catch (const std::exception& failure) {
        Log::Warning("errro:{}", failure.what());
    }
    return {};
}

} // namespace Nerio
