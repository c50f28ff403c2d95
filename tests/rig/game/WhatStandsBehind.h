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

/// In pixels round a close button: a tap that misses it by this much still seems meant for it.
constexpr float NearMiss = 4;

/// Where the dialog's frame is drawn.
Bounds FrameOf(const GameRig& rig, const std::string& dialog);

/// Whether the dialog's close button, with a near miss round it, covers none of the shown buttons behind it where its
/// frame leaves them uncovered, and leaves a gap that shows beside what hangs over their edges, such as a widget's
/// countdown. A button wholly under the frame cannot be pressed through it.
testing::AssertionResult CloseClearsWhatStandsBehind(const GameRig& rig, const std::string& dialog);

/// Whether the dialog's close button, with a near miss round it, lies wholly on its frame, so that no tap meant for
/// it lands on what stands behind, whatever that is.
testing::AssertionResult CloseOnItsFrame(const GameRig& rig, const std::string& dialog);

/// Whether every shown button of the dialog lies on its frame, the close button on its edge, so that a tap beside the
/// frame never meets one that seems to belong to what stands behind.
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

/// Once it has opened: its frame whole in the window, its buttons on it, its close button in reach, on its frame and
/// off the buttons behind it, and standing still while what stands behind stays as it is.
void ExpectClear(GameRig& rig, const std::string& dialog);

/// The dialog's close button, by either of the names that dialogs give it, on the frame's edge; null if it shows none.
Ref<Node> CloseOf(const GameRig& rig, const std::string& dialog);

} // namespace WhatStandsBehind
