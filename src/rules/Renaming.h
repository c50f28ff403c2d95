#pragma once

#include "config/Tables.h"

/// What a change of name and region costs: nothing while the count of changes made is not above `times`, then `cost`
/// gems.
namespace Renaming {

/// The gems that the next change costs after `renamesDone` changes.
int PriceAfter(const Tables& tables, int renamesDone);

} // namespace Renaming
