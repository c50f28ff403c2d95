#pragma once

#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class GameOverUI;
class Podium;

/// The manager of the scene that shows, at the next login, how a battle ended while the player was away.
class GameOverBMgr : public Component {
public:
    static inline Ref<GameOverBMgr> Ins;

    void GameOver(const Msg::GameOver& mgo);

    Ref<Podium> GameOverShips;

private:
    REFLECT(GameOverBMgr, Component, Fields(GameOverShips, GameOverUI));

    void OnCreate() override;
    void OnStart() override;

    Ref<::GameOverUI> GameOverUI;
};
