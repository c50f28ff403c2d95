#pragma once

#include "protocol/msg_type.pb.h"
#include "tests/rig/game/GameRig.h"
#include "ui/guide/menu/Guide4MainMgr.h"

#include <gtest/gtest.h>
#include <string>

/// A new player who has only the given menu guides before him.
class MenuGuideRig : public GameRig {
public:
    explicit MenuGuideRig(std::vector<int> guides, const AccountChange& prepare = {}, const RigSettings& settings = {});

    /// Logs in, puts the greeting dialogs aside, and runs until the overlay stands at its first step.
    void LogInToGuide();
    /// Puts the greeting dialogs aside, and runs until a guide's overlay stands at its first step.
    void WaitForGuide();
    /// Logs in, puts the greeting dialogs aside, and runs until the pop-ups after the login are over: by then any
    /// guide that the menu offers has started.
    void LogInPastTheGreetings();
    /// Runs until the guide is at that step, its hole closed in on the target.
    void WaitForStep(int step);
    /// Taps the speech away once it has fully come in.
    void TapOnText();
    /// Taps what the guide points at, through its hole.
    void TapTarget();
    /// Where the hole in the guide's mask lies, in pixels from the bottom left.
    static Bounds HoleOnScreen();
    /// The path of the balloon that the guide shows, whichever side it speaks from; empty while none shows.
    std::string ShownBalloon() const;
    /// Whether the shown balloon leaves in view the rows or cells beside the one that the guide points at.
    testing::AssertionResult BalloonOffTheTargetsNeighbours() const;
    /// Has the server refuse what the target asks for once: the guide stays on its step and target, the prompt that
    /// the refusal may bring is closed by a tap, and a second tap on the target asks again.
    void TapTargetRefusedOnce(Msg::MsgType request);
    /// Does what the guide asks at its step, as a player who reads it: taps its text away, or taps what it points at,
    /// and runs until it has moved on. Fails where it does not.
    void FollowOneStep();
    /// Follows the guide until its overlay has gone or it has led out of the menu.
    void FollowGuideToItsEnd();
    /// Runs until the overlay has gone.
    void WaitForGuideEnd();
    bool HasDone(int guide);
    /// Quits the game and starts it again: the guides finished before are not offered.
    void RestartWithoutGuides();
};
