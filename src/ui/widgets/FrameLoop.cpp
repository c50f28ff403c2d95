/*
 * Works out the order of one round first, then plays it over and over, or a single time for
 * `Once`. The image and the frames are taken by value, so the task keeps its own copies across its
 * waits.
 */
#include "ui/widgets/FrameLoop.h"

#include "engine/ui/Image.h"

namespace FrameLoop {
namespace {

/// The frames of one round, in the order shown.
std::vector<int> RoundOf(Kind kind, int count) {
    std::vector<int> order;
    const int shown = kind == Kind::Toggle ? std::min(count, 2) : count;
    for (int frame = 0; frame < shown; ++frame) {
        // Three frames played backward give 2, 1, 0.
        order.push_back(kind == Kind::BackwardWithHold ? shown - 1 - frame : frame);
    }
    return order;
}

} // namespace

void Show(const Ref<Image>& image, const Frames& frames, int index) {
    if (image && index >= 0 && index < static_cast<int>(frames.size())) {
        image->SetSprite(frames[index]);
    }
}

Task<> Play(Ref<Image> image, Frames frames, Kind kind, float wait, float hold) {
    const std::vector<int> round = RoundOf(kind, static_cast<int>(frames.size()));
    // Without a frame there is no wait in the round, so a plain cycle would loop forever without
    // giving control back.
    if (round.empty()) {
        co_return;
    }
    const bool holds = kind == Kind::CycleWithHold || kind == Kind::BackwardWithHold;
    do {
        for (const int frame : round) {
            Show(image, frames, frame);
            co_await Seconds(wait);
        }
        if (holds) {
            co_await Seconds(hold);
        }
    } while (kind != Kind::Once);
}

} // namespace FrameLoop
