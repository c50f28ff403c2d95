#pragma once

#include "engine/core/Shared.h"
#include "rules/Reward.h"

#include <string>

class Sprite;

/// How a reward looks: its icon, its name and its quality, all from the tables. A reward that the tables do not know
/// gets the plain token picture, no name and quality 1, and a warning in the log.
class RewardLook {
public:
    static Shared<Sprite> Icon(const Reward& reward);
    /// A text key, such as "[[currency_gold]]", or a name of the tables as it stands; empty when unknown.
    static std::string NameKey(const Reward& reward);
    /// 1 to 4.
    static int Quality(const Reward& reward);
    /// The frame of that quality.
    static Shared<Sprite> Frame(int quality);
};
