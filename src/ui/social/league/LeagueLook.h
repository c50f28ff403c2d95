#pragma once

#include <string>

class Image;
class LanguageLabel;
class Text;

/// What the league's panels and its chest dialog show of the player's waters alike.
namespace LeagueLook {

/// The badge, name and lowest score ("1200+") of that arena level; any part may be null.
void Show(int arenaLevel, Image* badge, LanguageLabel* name, Text* threshold);
std::string ThresholdText(int arenaLevel);

} // namespace LeagueLook
