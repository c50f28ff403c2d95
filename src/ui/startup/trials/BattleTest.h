#pragma once

#include "engine/scene/Node.h"

class MainClient;

/// A debugging aid: enters a match straight from its scene, logged in as the device, without the login scenes.
class BattleTest : public Component {
private:
    REFLECT(BattleTest, Component, Fields(NeedHide));

    void OnCreate() override;
    Task<> Iawake();
    void ShowBattle(bool isShown) const;

    /// What needs the battle's roster, and so stays hidden until that has come.
    std::vector<Ref<Node>> NeedHide;
    Ref<MainClient> mc;
};
