#pragma once

/// The moments of a frame at which the engine's other folders do their work.
enum class FramePhase {
    /// Before everything: devices, then pointers.
    Input,
    /// After OnStep, in every fixed step.
    Contacts,
    /// After OnFrame and the tasks: tweens, clips, navigation.
    Animation,
    /// After OnAfterFrame.
    Layout,
    /// After layout, and before the tasks that wait for the frame's end.
    Drawing,
};

/// One turn of the game: input; fixed steps; OnStart; OnFrame; tasks; animation; OnAfterFrame; layout; drawing;
/// end-of-frame waits; destruction; the scene switch.
class Frame {
public:
    static void Run(float seconds);
};

/// Joins a function to every frame for good. Define one at file scope, beside the system that it drives.
/// Within a phase, the lower order runs first.
class FrameSystem {
public:
    FrameSystem(FramePhase phase, void (*run)(), int order = 0);
};
