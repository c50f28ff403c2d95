#pragma once

#include <string>

/// The text key of a ship's module: armour, main gun, the ship's own secondary weapon, or ram.
std::string ModuleNameKey(int module, int shipId);
