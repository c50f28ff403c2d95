#pragma once

#include "config/Tables.h"

/// What a pack of `token_shop`, paid with money, gives besides its `num` tokens: the first purchase gives the count
/// again, any later one the row's `extra_num`.
namespace TokenPacks {

/// The tokens given beyond the pack's count.
int BonusOf(const Config::token_shop::Record& pack, bool isFirst);

} // namespace TokenPacks
