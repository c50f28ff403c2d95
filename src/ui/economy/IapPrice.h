#pragma once

#include "engine/core/Callback.h"
#include "engine/core/tasks/Task.h"
#include "engine/scene/Node.h"

#include <string>

class Text;

/// The product of `iaps_shop` that sells a promotion of `rmb_promotion`; empty when none does.
std::string ProductOfPromotion(int promotionId);

/// Shows a product's price on `cost`. While the tables have none, it asks again every 5 seconds; `onPrice` runs once
/// a price stands there.
Task<> IShowIapPrice(Ref<Text> cost, std::string productId, Callback<> onPrice);

/// Where this build cannot take payments, says so with the error sound and answers true; the purchase stops there.
bool RefusesWithoutBilling();
