#pragma once

#include "tests/rig/game/GameRig.h"

/// What the journeys of the chests and the shop do again and again.
namespace ShopJourney {

/// Stands in the menu once the pop-ups after the login are over.
void EnterMenu(GameRig& rig, const GameRig::AccountChange& change = {});

/// Taps through the cards of an opening chest, and the last tap that closes the view.
void TapThroughReveal(GameRig& rig);

/// Watches the stand-in's advert to its reward.
void WatchAdvert(GameRig& rig);

} // namespace ShopJourney
