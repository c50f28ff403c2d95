#pragma once

#include "ui/battle/results/scoreboard/Scoreboard.h"

/// The scoreboard of a free-for-all: the better half of the places on the left, and the rest on the right.
class GameOverPanel1_1 : public Scoreboard {
public:
    void GameOver(const Msg::GameOver& mgo) override;

private:
    REFLECT(GameOverPanel1_1, Scoreboard, Fields(Cheer));

    /// Shown to the winner.
    Ref<Node> Cheer;
};
