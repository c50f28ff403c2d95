#pragma once

#include "engine/core/maths/Color.h"
#include "ui/battle/modes/ModeWidget.h"

/// The base of the displays of modes that are played against the clock. The clock counts down to the beginning, and
/// then to the end, of which it warns.
class TimedModeWidget : public ModeWidget {
public:
    void OnCreate() override;
    void OnFrame() override;

protected:
    /// Each frame, from the beginning of the battle.
    virtual void ShowScore() {}

private:
    REFLECT(TimedModeWidget, ModeWidget, Fields(LockImg, BattleIcon, TimeDownText, EndColor));

    Ref<Node> LockImg;
    Ref<Node> BattleIcon;
    Ref<Text> TimeDownText;
    Color EndColor = Color::FromBytes(255, 95, 95);

    bool unlocked = false;
    bool IsNeerEnd = false;
    /// The seconds before the end at which it warns.
    int LastTime = 0;
};
