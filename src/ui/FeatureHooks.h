#pragma once

/// Lets the menu reach the screens of every feature, by filling its hooks. The game calls it once, before the first
/// scene loads; filling again changes nothing. It logs an error for each hook that is left unfilled.
void FillFeatureHooks();
