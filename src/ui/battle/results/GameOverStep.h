#pragma once

#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class ClipPlayer;

/// A panel of the game-over steps. `GameOverUI` makes it under its own node, fills it and shows it.
class GameOverStep : public Component {
public:
    virtual void GameOver(const Msg::GameOver& mgo) = 0;

    /// Plays the opening clip, whose events move the panel on.
    virtual void Show() = 0;

    virtual void Continue();

    bool IsUIAnimationing = false;

protected:
    /// Offers a screenshot of the panel for sharing. The server is told the `kind`.
    void ShareScreenshot(int kind);

    /// Dresses the panel for the screenshot, or back again.
    virtual void PoseForPicture(bool isPosing);

    void OnCreate() override;

    Ref<ClipPlayer> Anim;

private:
    REFLECT(GameOverStep, Component, Fields(NotInPicture), Optional(CodeIcon), Actions(Continue));

    std::vector<Ref<Node>> NotInPicture;
    /// The game's mark, which shows only in a screenshot.
    Ref<Node> CodeIcon;
};
