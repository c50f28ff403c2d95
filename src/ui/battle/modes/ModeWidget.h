#pragma once

#include "engine/tween/Tween.h"

class Text;

/// The base of the displays that show how a mode stands, at the top of the battle's screen.
class ModeWidget : public Component {
public:
    /// Starts what it plays when that team has won. A mode without such an animation gives an empty tween.
    virtual Tween PlayOverAnim(int /*winTeam*/) { return {}; }

protected:
    /// Seconds until a moment of `BattleInfo`; below 0 once it is past.
    static float SecondsUntil(float moment);
    static int OtherTeam();
    static void SoundEndWarning();

    /// A sequence in which the widget drifts to the middle of the screen and grows.
    Tween ComeForward();
    /// Comes forward, and has the number that decided the battle swell and echo. At its height it may read otherwise.
    Tween Celebrate(const Ref<Text>& number, const std::string& finalText = {});

private:
    REFLECT(ModeWidget, Component, Optional(Body));

    /// What comes forward at the end, where the widget also holds things that stay in their places on the screen.
    Ref<Node> Body;
};
