#pragma once

#include "engine/scene/Node.h"

class Text;

/// Before a league: the lowest score of each of the waters from the second on.
class LeagueState1Mgr : public Component {
private:
    REFLECT(LeagueState1Mgr, Component, Fields(ScoreTexts));

    void OnEnable() override;

    std::vector<Ref<Text>> ScoreTexts;
};
