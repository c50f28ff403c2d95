#pragma once

#include <string>

/// What the stand-in's pay page names and charges, as the tables sell it.
namespace PayPageGoods {

/// The product that an order's page parameters name ("...&product=<product id>"), its count and its price; the count
/// alone when no table sells it.
std::string OfOrder(const std::string& pageParameters, const std::string& count);

/// A token pack of that many tokens, and its price.
std::string OfTokens(const std::string& tokenCount);

} // namespace PayPageGoods
