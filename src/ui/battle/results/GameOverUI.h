#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class GameOverStep;

/// Leads from the end of a battle back to the menu: the scoreboard, the best player before the podium, and the rewards.
/// Each step is a panel under this node, and waits for the player.
class GameOverUI : public Component {
public:
    /// Begins the steps. The node must be shown.
    void GameOver(const Msg::GameOver& mgo);
    void Continue();

    /// The pitch at which the battle's camera ends up, looking at the sky behind the panels.
    static constexpr float ToX = -25;

private:
    REFLECT(GameOverUI, Component, Fields(init), Actions(Continue));

    enum Step { ScoreboardStep = 1, BestPlayerStep, RewardsStep };

    void OnFrame() override;

    void LeaveScoreboard();
    void LeaveBestPlayer();
    void LeaveRewards();
    void ToStep(Step step);
    void Open(const Ref<Node>& panel);
    Task<> ILoad();
    Task<> CheckPlayMusic();

    /// While set, the camera swings up to `ToX` at a steady rate.
    bool init = false;

    Step index = ScoreboardStep;
    Ref<GameOverStep> CurObj;
    Msg::GameOver Mgo;
    Sound ResultSound;
};
