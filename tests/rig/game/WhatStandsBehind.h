#pragma once

#include "engine/core/Object.h"
#include "engine/ui/layout/Bounds.h"
#include "tests/rig/game/GameRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// What the menu's dialogs are checked against: the shown buttons that stand behind one, on the main panel, the clan
/// page, the bars and the dialogs opened before it, which its close button must keep off.
namespace WhatStandsBehind {

std::string Describe(const Bounds& bounds);

/// The dialog's own node in the dialog layer, found by its name.
Ref<Node> DialogNamed(const GameRig& rig, const std::string& dialog);

/// The shown buttons behind that dialog.
std::vector<Ref<Node>> ButtonsBehind(const Ref<Node>& dialog);

/// Whether a tap on the dialog's close button, or one that misses it narrowly, can meet none of the shown buttons
/// behind it, nor what hangs over their edges, such as a widget's countdown: a button behind counts only where the
/// dialog's frame leaves it uncovered, so a close button inside its own frame lies on nothing behind.
testing::AssertionResult CloseClearsWhatStandsBehind(const GameRig& rig, const std::string& dialog);

/// Whether every shown button of the dialog, its close button too, lies on its frame, so that a tap beside the frame
/// never meets one that seems to belong to what stands behind.
testing::AssertionResult HoldsItsButtons(const GameRig& rig, const std::string& dialog,
                                         const std::string& frame = "Bg");

/// Counts the frames on which a dialog's frame moves while it stands, and fails on one that changed nothing of what
/// its place depends on: the buttons behind it, the dialogs open and its own size. A tap aimed at it would miss for no
/// reason that the player could see.
class MoveWatch : public Object {
public:
    MoveWatch(GameRig& rig, const std::string& dialog, const std::string& frame = "Bg");
    MoveWatch(const MoveWatch&) = delete;
    MoveWatch& operator=(const MoveWatch&) = delete;
    ~MoveWatch() override;

    int Moves() const { return moves; }

    /// Where a dialog's frame is drawn, beside what its place depends on.
    struct Standing {
        Bounds Drawn;
        Vec2 Size{0};
        std::vector<Bounds> Buttons;
        int Dialogs = 0;

        bool HasCauseToMove(const Standing& before) const {
            return Size != before.Size || Buttons != before.Buttons || Dialogs != before.Dialogs;
        }
    };

private:
    Standing Now() const;
    void Look();

    GameRig& rig;
    Ref<Node> dialog;
    Ref<Node> node;
    Standing last;
    int moves = 0;
};

/// Long enough for the panel's timers, offers and turns to come round.
constexpr float StandingSeconds = 3;

/// Once it has opened: its frame whole in the window and in its one place, its buttons on it, its close button in
/// reach, on its frame and off the buttons behind it, and standing still while what stands behind stays as it is.
void ExpectClear(GameRig& rig, const std::string& dialog);

/// The dialog's close button, by either of the names that dialogs give it, on its frame; null if it shows none.
Ref<Node> CloseOf(const GameRig& rig, const std::string& dialog);

} // namespace WhatStandsBehind
