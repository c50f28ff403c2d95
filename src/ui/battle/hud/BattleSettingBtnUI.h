#pragma once

#include "engine/scene/Node.h"

/// Opens the settings during a battle.
class BattleSettingBtnUI : public Component {
public:
    void Onclick();

private:
    REFLECT(BattleSettingBtnUI, Component, Actions(Onclick));
};
