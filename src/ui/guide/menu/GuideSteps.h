#pragma once

#include "ui/widgets/MenuGuide.h"

/// The rows of the menu guides: what each step shows when it becomes current, what the player's move at it does, and
/// what follows the guide's finish report there.
namespace MenuGuide {

enum Bubble { BubbleAbove, BubbleLeft, BubbleBelow, BubbleRight };

/// Where on its target a bubble points.
enum class Aim { Above, Below, Right, Left, TopLeft, BottomRight, ThreeQuarters, HalfWidth };

/// What a step shows when it becomes current.
struct Presentation {
    enum Kind {
        Nothing,
        /// The guide's opening speech, which `Begin` shows and an advance never reaches.
        OpeningText,
        Text,
        Tip,
        Pointer,
        /// The row stands for the guide's finish report, and shows nothing.
        FinishReport,
    } What = Nothing;
    int Bubble = BubbleAbove;
    Aim At = Aim::Above;
    /// Without a target the step shows no bubble, and the mask stays.
    bool NeedsTarget = false;
    /// What the hole lies over: the node that moved the guide on, the second target that its caller kept, or nothing,
    /// with the hole shut behind a text.
    enum Goal { Given, Second, Cleared } Aims = Given;
    /// The player types into what lies beneath.
    bool MaskOff = false;
    /// The guide's first step, whose bubble waits a frame for the menu to lay out.
    bool AfterAFrame = false;
};

/// What the player's move at a step, or the tap on its finished text, does.
enum class Move { NextRow, Close, FinishReport, Training };

/// What follows once the server has taken the finish report at a step. Elsewhere the overlay stays, its mask off.
enum class AfterReport { Stay, Close, NextRow };

/// One step of the menu guides.
struct GuideStep {
    int Value = 0;
    Presentation OnEntry;
    Move OnAdvance = Move::NextRow;
    AfterReport AfterFinishReport = AfterReport::Stay;
    /// The training battle that the advance hands over to: 1 the sub-gun, 2 the ram, 3 the flame.
    int Training = 0;
};

/// The row of a step; a step that no row names shows nothing and moves on to the next row.
const GuideStep& StepOf(int value);

} // namespace MenuGuide
