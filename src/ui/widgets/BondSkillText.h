#pragma once

#include "config/config.pb.h"

#include <string>
#include <vector>

/// The three parameters of a bond skill's description at one bond level, as its screens and the battle show them: one
/// decimal where a value has a fraction, none otherwise. A level beyond the row's lists reads 0.
std::vector<std::string> BondSkillValues(const Config::yoke_skill::Record& skill, int level);
