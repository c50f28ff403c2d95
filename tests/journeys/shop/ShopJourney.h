#pragma once

#include "tests/rig/game/GameRig.h"

/// What the journeys of the chests and the shop do again and again.
namespace ShopJourney {

/// Stands in the menu once the pop-ups after the login are over.
void EnterMenu(GameRig& rig, const GameRig::AccountChange& change = {});

/// Every day brings promotions.
void AlwaysPromote(GameRig& rig);

/// Opens the shop and steps its carousel to the offer of that template.
void ShowOffer(GameRig& rig, const std::string& offer);

/// Watches the stand-in's advert to its reward.
void WatchAdvert(GameRig& rig);

} // namespace ShopJourney
