#pragma once

#include "engine/audio/Audio.h"
#include "ui/battle/results/GameOverStep.h"

class Image;
class Text;

/// The second game-over step: names the best player, while the podium shows behind it.
class GameOverPanel3 : public GameOverStep {
public:
    void GameOver(const Msg::GameOver& mgo) override;
    void Show() override;
    void Continue() override;
    void Share();

private:
    REFLECT(GameOverPanel3, GameOverStep, Fields(Name, CaptainIcon, kill, Score, ScoreText, Damage), Actions(Share));

    Ref<Text> Name;
    Ref<Image> CaptainIcon;
    Ref<Text> kill;
    Ref<Text> Score;
    /// The score with its caption.
    Ref<Node> ScoreText;
    Ref<Text> Damage;

    Sound MVPSound;
};
