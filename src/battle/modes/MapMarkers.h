#pragma once

#include "engine/scene/Node.h"

// What a map tells the battle through the places of its nodes. They stand before the manager in the scene's file.

/// Fills `BattleInfo::BirthPos` and `BirthRot` from its children "Team1", "Team2" ..., each with "1", "2" ...
class BirthPoints : public Component {
    REFLECT(BirthPoints, Component);

    void OnCreate() override;
};

/// The same for the two teams of the escort's second stage.
class BirthPoints2 : public Component {
    REFLECT(BirthPoints2, Component);

    void OnCreate() override;
};

/// Fills `BattleInfo::ItemPos` from its children.
class ItemPoints : public Component {
    REFLECT(ItemPoints, Component);

    void OnCreate() override;
};

/// Removes its node: for markers that only a map's author needs to see.
class ItemNodeMgr : public Component {
    REFLECT(ItemNodeMgr, Component);

    void OnCreate() override;
};

class ItemNode : public Component {
    REFLECT(ItemNode, Component);
};

class DeathMatchItem : public Component {
    REFLECT(DeathMatchItem, Component);
};

class MinimapCamera : public Component {
    REFLECT(MinimapCamera, Component);
};
