#pragma once

#include "config/CfgMgr.h"

/// The subscription as the tables sell it, and whether it runs.
namespace Subscription {

/// The last product of its kind, or null.
Row<Config::iaps_shop> Product();

/// It runs until `GameData::SubscribeEndTime`; one that ends now has ended.
bool IsRunning();

} // namespace Subscription
