#include "tests/rig/game/CloseCorner.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "tests/rig/OnScreen.h"
#include "tests/rig/Rig.h"
#include "tests/rig/game/WhatStandsBehind.h"
#include "ui/menu/root/DialogClose.h"

namespace CloseCorner {

namespace {

using WhatStandsBehind::Describe;

/// Half a pixel either way is rounding.
constexpr float Rounding = 0.5F;
/// In the frame's units: the kit's panel draws its brass rim 11 units wide, and a picture laid over all of the frame
/// within it, such as a holiday's own colours, is the frame's background.
constexpr float Rim = 16;

Ref<Node> FrameOf(const Ref<Node>& dialog) {
    const Ref<Node> frame = dialog->Find("Bg");
    return frame && frame->Get<Rect>() ? frame : nullptr;
}

bool IsDrawnPicture(const Ref<Image>& image) {
    return image && image->IsRunning() && image->GetSprite() && image->Alpha() > 0;
}

/// A panel, card or picture, a text with something in it, or a button, even one that draws nothing of its own.
bool IsLaidInside(const Ref<Node>& node) {
    const Ref<Text> text = node->Get<Text>();
    const Ref<Button> button = node->Get<Button>();
    return IsDrawnPicture(node->Get<Image>()) || (text && text->IsRunning() && !text->GetText().empty()) ||
           (button && button->IsRunning());
}

/// Pixels of the screen to a unit of the frame, as drawn: a frame that is still opening is drawn smaller.
float PixelsPerUnit(const Ref<Node>& frame) {
    return OnScreen(frame).Size().y / frame->Get<Rect>()->Size().y;
}

/// A picture laid over all of the frame but its rim, outside its flow: the frame's own background.
bool IsTheFramesBackground(const Ref<Node>& node, const Ref<Node>& frame) {
    const float rim = Rim * PixelsPerUnit(frame);
    const Bounds within = OnScreen(frame).Inset({Vec2(rim), Vec2(rim)});
    return node->Parent() == frame && IsDrawnPicture(node->Get<Image>()) &&
           ShownOnScreen(node).Intersection(within) == within;
}

/// How a failure names what the close button lies on: its path, and what it draws there.
std::string WhatItIs(const Ref<Node>& node) {
    std::string what = node->Path();
    if (const Ref<Text> text = node->Get<Text>(); text && !text->GetText().empty()) {
        what += " (the text \"" + text->GetText() + "\")";
    } else if (const Ref<Image> image = node->Get<Image>(); IsDrawnPicture(image)) {
        what += " (the picture " + image->GetSprite()->Name() + ")";
    }
    return what;
}

/// What is laid inside the frame, or drawn over it by the nodes that follow it in the dialog, in front of it.
void CollectLaidInside(const Ref<Node>& node, const Ref<Node>& frame, const Ref<Node>& close,
                       std::vector<Ref<Node>>& found) {
    if (node == close || !node->ActiveInScene()) {
        return;
    }
    if (node->Get<Rect>() && IsLaidInside(node) && !IsTheFramesBackground(node, frame)) {
        found.push_back(node);
    }
    for (const Ref<Node>& child : node->Children()) {
        CollectLaidInside(child, frame, close, found);
    }
}

std::vector<Ref<Node>> LaidInside(const Ref<Node>& dialog, const Ref<Node>& frame, const Ref<Node>& close) {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& child : frame->Children()) {
        CollectLaidInside(child, frame, close, found);
    }
    for (Ref<Node> below = frame; below != dialog && below->Parent(); below = below->Parent()) {
        bool isInFront = false;
        for (const Ref<Node>& sibling : below->Parent()->Children()) {
            if (isInFront) {
                CollectLaidInside(sibling, frame, close, found);
            }
            isInFront = isInFront || sibling == below;
        }
    }
    return found;
}

} // namespace

Ref<Node> CloseOf(const Ref<Node>& frame) {
    for (const Ref<Node>& child : frame->Children()) {
        if (DialogClose::IsNamed(child->Name()) && Rig::IsShown(child)) {
            return child;
        }
    }
    return nullptr;
}

testing::AssertionResult OnTheFramesArtOnly(const Ref<Node>& dialog) {
    const Ref<Node> frame = FrameOf(dialog);
    const Ref<Node> close = frame ? CloseOf(frame) : nullptr;
    if (!close) {
        return testing::AssertionSuccess();
    }
    if (!IsDrawnPicture(frame->Get<Image>())) {
        return testing::AssertionFailure()
               << close->Path() << " stands on " << frame->Path() << ", which draws no frame of its own";
    }
    const Bounds closeAt = OnScreen(close);
    const float margin = NearMiss * PixelsPerUnit(frame) - Rounding;
    const Bounds reach = closeAt.Outset({Vec2(margin), Vec2(margin)});
    if (OnScreen(frame).Intersection(reach) != reach) {
        return testing::AssertionFailure() << close->Path() << " at " << Describe(closeAt) << " does not lie inside "
                                           << frame->Path() << " at " << Describe(OnScreen(frame));
    }
    for (const Ref<Node>& node : LaidInside(dialog, frame, close)) {
        const Bounds drawn = ShownOnScreen(node);
        if (!drawn.IsEmpty() && !reach.Intersection(drawn).IsEmpty()) {
            return testing::AssertionFailure()
                   << close->Path() << " at " << Describe(closeAt) << ", with its margin, lies on " << WhatItIs(node)
                   << " at " << Describe(drawn) << ", in its frame at " << Describe(OnScreen(frame));
        }
    }
    return testing::AssertionSuccess();
}

} // namespace CloseCorner
