#pragma once

#include "tests/rig/game/GameRig.h"

/// What the journeys of the chests and the shop do again and again.
namespace ShopJourney {

/// Stands in the menu once the pop-ups after the login are over.
void EnterMenu(GameRig& rig, const GameRig::AccountChange& change = {});

/// Puts aside what the pop-ups after a login offer, until they are over.
void LeavePopUps(GameRig& rig);

/// Every day brings promotions, from the next shop day on.
void AlwaysPromote(GameRig& rig);

/// On a day of promotions, stands in the shop with the promotions' carousel in view.
void OpenPromotions(GameRig& rig, const GameRig::AccountChange& change = {});

/// Opens the shop and steps its carousel to the offer of that template.
void ShowOffer(GameRig& rig, const std::string& offer);

/// Watches the stand-in's advert to its reward.
void WatchAdvert(GameRig& rig);

} // namespace ShopJourney
