/*
 * Chooses between nothing and `cost` by a strict comparison: with `times` at 1, counts 0 and 1 are
 * free.
 */
#include "rules/Renaming.h"

int Renaming::PriceAfter(const Tables& tables, int renamesDone) {
    const auto terms = tables.Settings<Config::rename_cost>();
    return renamesDone > terms->times() ? terms->cost() : 0;
}
