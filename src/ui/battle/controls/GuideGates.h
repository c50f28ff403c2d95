#pragma once

/// What the controls refuse, and what they tell the tutorial, at each step of the three battle tutorials.
/// Outside a tutorial nothing is refused and nothing is told.
namespace GuideGates {

bool RunsAny();
/// The first battle or the new player's, whose main guns, torpedoes and skill are played without a server.
bool RunsStory();

void HelmPressed(bool isLever);

bool BlocksViewPress();
bool BlocksViewDrag();
bool StopsViewSpin(bool hasTarget);
bool TurnsViewAhead();

bool BlocksCannon();
void CannonPressed();
void CannonFired();

bool BlocksTorpedoPress();
bool BlocksTorpedoDrag();
/// The player is to lay the torpedo's path along the one that is shown.
bool JudgesTorpedoAim();
void TorpedoPressed();
void TorpedoLoadedAndIdle();
void TorpedoLaunched();

/// Gives whether the bolt is to be played without a server.
bool CrossbowFired();
void CrossbowReleased();

bool BlocksSkill();
void SkillFired();

void SpeedUpUsed();

bool ShowsUnderWay();
void AnchorTapped();

} // namespace GuideGates
