#pragma once

#include "config/CfgMgr.h"
#include "engine/core/Callback.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

#include <string>
#include <vector>

class Image;
class Sprite;

/// What the monthly card's dialog and its shop item share: the card's terms, the look of its gift chest at the
/// player's arena, its purchase, and what follows when it has been delivered.
namespace MonthlyCard {

/// The days over which its totals are shown.
constexpr int ShownDays = 30;

/// The row of `subscribe` that describes the card; the other one is the subscription's.
Row<Config::subscribe> Terms();

/// The card runs until `GameData::VipEndTime`; a card that ends now has ended.
bool IsActive();

/// The product that sells it, or empty when the tables have none.
std::string ProductId();

/// The gift chest's look at the player's arena, from 1.
int ChestQuality();

/// Shows the gift chest in `box`, from one sprite a look, and tints its glow.
void ShowChest(Image& box, Image& light, const std::vector<Shared<Sprite>>& sprites);

/// Refuses without billing; else starts the purchase, which ends in `onDelivered` with the overlay lifted.
void Buy(Callback<Shared<Msg::ShopPromotion>> onDelivered);

/// After the delivery: opens the gift chest in the chest view, leaves today's gems and gold out of the top bar for the
/// claim that follows the chest, and brings the shop and the menu's badge up to date.
void RevealGift();

} // namespace MonthlyCard
