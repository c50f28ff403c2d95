#pragma once

/// The yardstick for drawing: one pass over 1280 x 720 pixels of a shader that sums four waves and lights them.
/// It uses nothing of the engine's and never changes, so that figures from different days and machines compare.
class ReferenceFrame {
public:
    /// Needs a current context, such as an offscreen Engine's.
    static double Seconds();
};
