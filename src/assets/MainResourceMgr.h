#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class Sprite;

/// The lists of icons that the menu's screens share.
class MainResourceMgr : public Component {
public:
    /// By arena level, counted from 1.
    std::vector<Shared<Sprite>> RankSprs;
    std::vector<Shared<Sprite>> ShipGradeSprs;

private:
    REFLECT(MainResourceMgr, Component, Fields(RankSprs, ShipGradeSprs));
};
