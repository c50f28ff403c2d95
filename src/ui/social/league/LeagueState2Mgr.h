#pragma once

#include "engine/scene/Node.h"

class Image;
class LanguageLabel;

/// A new league begins: the player's waters, and the way on into the league.
class LeagueState2Mgr : public Component {
private:
    REFLECT(LeagueState2Mgr, Component, Fields(Icon, LvName));

    void OnEnable() override;

    Ref<Image> Icon;
    Ref<LanguageLabel> LvName;
};
