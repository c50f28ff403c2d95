#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Sprite;

/// Fills the small reward pictures that the sign-in cards copy from their templates: a ship, a skin, a captain's card,
/// a module's part and a crew member. Each takes the copy, and gives it back; a row that the tables lack leaves the
/// template's picture.
namespace SignRewardIcons {

/// The ship's icon on the copy's own picture, or on its child "Image".
Ref<Node> ShowShip(const Ref<Node>& icon, int shipId);

/// "Bg" shows the skin's quality and "Icon" the skin.
Ref<Node> ShowSkin(const Ref<Node>& icon, int skinId);

/// The copy's own picture shows the quality's card of `cardBgs` (by quality, from 1), with "Image", "SkillBg" and
/// "SkillIcon".
Ref<Node> ShowCaptain(const Ref<Node>& icon, int captainId, const std::vector<Shared<Sprite>>& cardBgs);

/// "Image" the ship, "PartBg" the ship's quality, and "AttrIcon" below it the module, hidden for module 0.
Ref<Node> ShowModulePart(const Ref<Node>& icon, int shipId, int module);

/// "Pos" shows the crew member's portrait.
Ref<Node> ShowCrew(const Ref<Node>& icon, int sailorId);

} // namespace SignRewardIcons
