/*
 * Builds the text that names the goods on a payment panel. An order is looked up by its product
 * id, first in iaps_shop and then among the packs of token_shop; a bare number of tokens is looked
 * up in token_shop alone. The price is added if the record has one. Where nothing matches, the
 * text gives the count without a price.
 */
#include "platform/local/PayPageGoods.h"

#include "config/CfgMgr.h"
#include "data/LanguagesTool.h"
#include "engine/core/strings/Strings.h"

namespace {

constexpr std::string_view ProductParameter = "product=";

// For "zone=1&product=abc" this gives "abc". Without such a pair the result is empty.
std::string ProductOf(const std::string& pageParameters) {
    for (const std::string& pair : Split(pageParameters, '&')) {
        if (pair.starts_with(ProductParameter)) {
            return pair.substr(ProductParameter.size());
        }
    }
    return {};
}

std::string Priced(const std::string& goods, const std::string& price) {
    return price.empty() ? goods : LanguagesTool::ConvertKey("local_pay_priced", {goods, price});
}

// Either key is enough for a match, and the first matching record in the table's order is taken.
// An empty tokenCount matches no pack, since a number's text is never empty.
const Config::token_shop::Record* PackOf(const std::string& productId, const std::string& tokenCount) {
    for (const auto& pack : CfgMgr::GetTable<Config::token_shop>()->records()) {
        if (pack.product_id() == productId || std::to_string(pack.num()) == tokenCount) {
            return &pack;
        }
    }
    return nullptr;
}

std::string TokensOf(const Config::token_shop::Record& pack) {
    return Priced(LanguagesTool::ConvertKey("local_pay_tokens", {std::to_string(pack.num())}), pack.price_rmb());
}

} // namespace

namespace PayPageGoods {

std::string OfOrder(const std::string& pageParameters, const std::string& count) {
    const std::string productId = ProductOf(pageParameters);
    for (const auto& product : CfgMgr::GetTable<Config::iaps_shop>()->records()) {
        if (!productId.empty() && product.product_id() == productId) {
            const std::string name = LanguagesTool::ConvertKey(fmt::format("local_pay_kind{}", product.iap_type()));
            return Priced(LanguagesTool::ConvertKey("local_pay_counted", {name, count}), product.price_rmb());
        }
    }
    // An order that names no product skips the packs and gets the count alone.
    if (const auto* pack = productId.empty() ? nullptr : PackOf(productId, {})) {
        return TokensOf(*pack);
    }
    return LanguagesTool::ConvertKey("local_pay_goods", {count});
}

std::string OfTokens(const std::string& tokenCount) {
    if (const auto* pack = PackOf({}, tokenCount)) {
        return TokensOf(*pack);
    }
    return LanguagesTool::ConvertKey("local_pay_tokens", {tokenCount});
}

} // namespace PayPageGoods
