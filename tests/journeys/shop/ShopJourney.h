#pragma once

#include "tests/rig/game/GameRig.h"

#include <cstdint>
#include <string>
#include <vector>

class Rect;
class Text;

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

/// Opens the season shop as a player does: the menu, the rankings, the season's tab.
void OpenSeasonShop(GameRig& rig);

/// Watches the stand-in's advert to its reward.
void WatchAdvert(GameRig& rig);

/// Names each shown piece below the node that reaches outside the frame.
void ExpectInside(const Ref<Node>& node, const Rect& frame);

/// What the top bar showed while a purchase's currency flew to it.
struct Flight {
    int MostIcons = 0;            ///< the most icons in the air at once
    std::vector<int64_t> Numbers; ///< each number that the bar's label showed, in order, without repeats
    int64_t ShownWhenIconsFlew = -1;
};

/// Runs frames from a tap on a purchase until the icons of that template ("FlyingGold") have landed and the label
/// reads `landed`.
Flight WatchFlight(GameRig& rig, const std::string& icon, const Ref<Text>& label, int64_t landed);

/// The icons flew while the bar still showed `from`, then the bar counted up through the numbers between to `to`.
void ExpectFlight(const Flight& flight, int64_t from, int64_t to);

} // namespace ShopJourney
