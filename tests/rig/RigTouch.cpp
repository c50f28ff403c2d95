/*
 * Finds nodes by path in the running scene and touches them as a finger would. A target is either
 * a node already known or a path, and a path is looked up afresh at each check, so a node that
 * appears during a wait is still found. Before a press, PointOf waits until a hit test at a node's
 * centre lands on that node, so a covered control fails instead of being pressed through. Tap,
 * Drag and TypeInto are built on that press.
 */
#include "tests/rig/Rig.h"

#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/input/HitTest.h"

#include <fmt/format.h>

namespace {

/// Long enough for a dialog to open, or for the loading overlay to lift.
constexpr float LongestWaitForControl = 5;

// The names need not be direct parent and child, as a node that does not match hands the same
// names on to its children: "Shop/Buy" also finds the Buy in Shop/Panel/Buy. Below a match on the
// last name the search goes on, so nested nodes of one name are all found, the outer one first.
// There must be at least one name.
void CollectShown(Node& node, std::span<const std::string> names, std::vector<Ref<Node>>& found) {
    if (!node.ActiveInScene() || node.IsDoomed()) {
        return;
    }
    const bool matches = node.Name() == names.front();
    if (matches && names.size() == 1) {
        found.emplace_back(&node);
    }
    for (Node* child : node.RawChildren()) {
        CollectShown(*child, matches && names.size() > 1 ? names.subspan(1) : names, found);
    }
}

Vec2 CentreOf(const Ref<Node>& node) {
    // A node with no Rect stands in the world, so the main camera projects its position.
    const Ref<Rect> rect = node->Get<Rect>();
    return rect ? rect->ScreenCenter() : Vec2(Camera::Main()->WorldToScreen(node->Position()));
}

Ref<Node> NodePressedAt(Vec2 point) {
    const bool isOnScreen = Bounds{Vec2(0), Vec2(Window::Size())}.Contains(point);
    return isOnScreen ? HitTest::At(point) : nullptr;
}

bool IsInReach(const Ref<Node>& node) {
    if (!node || !node->ActiveInScene()) {
        return false;
    }
    const Ref<Node> pressed = NodePressedAt(CentreOf(node));
    // A press may land on something inside the node, such as the label of a button, and that
    // counts as well.
    return pressed && pressed->IsWithin(node);
}

std::string WhyOutOfReach(const std::vector<Ref<Node>>& nodes) {
    if (nodes.empty() || !nodes.front() || !nodes.front()->ActiveInScene()) {
        return "it is not shown";
    }
    const Vec2 point = CentreOf(nodes.front());
    const Ref<Node> pressed = NodePressedAt(point);
    return fmt::format("a press at {:.0f}, {:.0f} goes to {}", point.x, point.y, pressed ? pressed->Path() : "nothing");
}

} // namespace

std::vector<Ref<Node>> Rig::FindAll(std::string_view path) const {
    const std::vector<std::string> names = Split(path, '/');
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& top : Scenes::TopNodes()) {
        CollectShown(*top, names, found);
    }
    return found;
}

bool Rig::IsShown(const Ref<Node>& node) {
    if (!node || !node->ActiveInScene()) {
        return false;
    }
    for (Ref<Node> above = node; above; above = above->Parent()) {
        if (above->IsDoomed()) {
            return false;
        }
    }
    return true;
}

Ref<Node> Rig::WaitFor(std::string_view path, float withinSeconds, Caller caller) {
    if (!TryUntil([&] { return IsShown(path); }, withinSeconds)) {
        Fail(caller, fmt::format("{} is not shown", path));
    }
    // Of several matches the last in scene order is taken. Fail has to leave this method, since
    // back() needs a match.
    return FindAll(path).back();
}

std::string Rig::TextOf(std::string_view path, Caller caller) {
    const Ref<Text> text = WaitFor(path, LongestWaitForControl, caller)->GetBelow<Text>();
    if (!text) {
        Fail(caller, fmt::format("{} has no text", path));
    }
    return text->PlainText();
}

bool Rig::ShowsText(std::string_view fragment) const {
    return std::ranges::any_of(Scenes::FindAll<Text>(), [fragment](const Ref<Text>& text) {
        return text->IsRunning() && Contains(text->PlainText(), fragment);
    });
}

std::vector<Ref<Node>> Rig::NodesOf(const Target& target) const {
    return target.Path.empty() ? std::vector{target.Known} : FindAll(target.Path);
}

bool Rig::CanReach(const Target& target) const {
    return std::ranges::any_of(NodesOf(target), IsInReach);
}

Vec2 Rig::PointOf(const Target& target, Caller caller) {
    if (!TryUntil([&] { return CanReach(target); }, LongestWaitForControl)) {
        const std::string name = target.Known ? target.Known->Path() : target.Path;
        Fail(caller, fmt::format("{} cannot be touched: {}", name, WhyOutOfReach(NodesOf(target))));
    }
    // The first node in reach is pressed, which need not be the first one that the path finds.
    const std::vector<Ref<Node>> nodes = NodesOf(target);
    return CentreOf(*std::ranges::find_if(nodes, IsInReach));
}

// Waits only until the node is there, not until it can be pressed, as it may still be scrolled out
// of view. It needs a Rect, and a ScrollView above it.
Ref<Node> Rig::ScrollTo(const Target& target, Caller caller) {
    RunUntil([&] { return !NodesOf(target).empty(); }, LongestWaitForControl, caller);
    const Ref<Node> node = NodesOf(target).front();
    node->GetAbove<ScrollView>()->Reveal(*node->Get<Rect>());
    Step();
    return node;
}

Finger Rig::Press(const Target& target, Caller caller) {
    return {*this, PointOf(target, caller)};
}

void Rig::Tap(const Target& target, Caller caller) {
    Press(target, caller).Lift();
}

void Rig::TapAt(Vec2 point) {
    Finger(*this, point).Lift();
}

void Rig::Drag(const Target& target, Vec2 offset, Caller caller) {
    Finger finger = Press(target, caller);
    finger.MoveBy(offset);
    finger.Lift();
}

void Rig::TypeInto(const Target& target, const std::string& text, Caller caller) {
    Tap(target, caller);
    Type(text);
}
