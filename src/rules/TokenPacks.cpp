/*
 * Picks the bonus so that a first purchase totals twice the pack's num.
 */
#include "rules/TokenPacks.h"

int TokenPacks::BonusOf(const Config::token_shop::Record& pack, bool isFirst) {
    return isFirst ? pack.num() : pack.extra_num();
}
