#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

#include <vector>

class Image;
class Sprite;

/// Flip-books on an image, as tasks that a component starts and stops: `Start(FrameLoop::Play(Part, frames, ...))`.
/// Each frame stays for `wait` seconds of game time. An empty list shows nothing and ends at once.
namespace FrameLoop {

enum class Kind {
    Cycle,            ///< 0, 1, ... n-1, 0, 1, ...
    CycleWithHold,    ///< as Cycle, with the last frame kept `hold` seconds more
    BackwardWithHold, ///< n-1 down to 0, with frame 0 kept `hold` seconds more
    Toggle,           ///< 0, 1, 0, 1, ...
    Once,             ///< 0 to n-1, then ends on the last
};

using Frames = std::vector<Shared<Sprite>>;

Task<> Play(Ref<Image> image, Frames frames, Kind kind, float wait, float hold = 0);

/// Shows frame `index`, when the list has it.
void Show(const Ref<Image>& image, const Frames& frames, int index);

} // namespace FrameLoop
