#pragma once

#include "ui/menu/level_up/Celebration.h"

class Text;

/// Celebrates the player's new level.
class PlayerLvUpMgr : public Celebration {
public:
    void Init(bool isOpenCrew);

private:
    REFLECT(PlayerLvUpMgr, Celebration, Fields(lvText, DesText));

    void OnCreate() override;

    Ref<Text> lvText;
    Ref<Node> DesText; ///< Says that the crew has opened.
};
