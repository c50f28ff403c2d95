#pragma once

/// The game's time in seconds. It moves once a frame; Clock has the time of the world outside.
class Time {
public:
    /// Only the AI host, which needs fewer steps, changes it.
    static inline float StepLength = 0.02f;

    /// The scaled length of this frame; inside a fixed step, StepLength.
    static float Delta() { return inStep ? StepLength : delta; }
    static float UnscaledDelta() { return unscaledDelta; }

    /// Scaled and unscaled time since the first frame.
    static float Now() { return static_cast<float>(now); }
    static float UnscaledNow() { return static_cast<float>(unscaledNow); }

    static long FrameCount() { return frameCount; }

    /// 0 pauses the game. A change shows from the next frame on.
    static float Scale() { return scale; }
    static void SetScale(float value) { scale = value > 0 ? value : 0; }

    /// For the frame loop.
    static void BeginFrame(float unscaledSeconds);
    static void SetInStep(bool value) { inStep = value; }

private:
    static inline float delta = 0;
    static inline float unscaledDelta = 0;
    static inline float scale = 1;
    static inline double now = 0;
    static inline double unscaledNow = 0;
    static inline long frameCount = 0;
    static inline bool inStep = false;
};
