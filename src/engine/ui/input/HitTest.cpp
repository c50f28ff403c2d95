/*
 * Finds the node under a screen point by walking the canvases from front to back, and in each the
 * tree of rectangles. Later children are tried before earlier ones and all of them before their
 * parent, so the first hit is the frontmost. The point is converted into each child's space on the
 * way down, while the screen point goes along unchanged for the filters.
 */
#include "engine/ui/input/HitTest.h"

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/input/Pointer.h"
#include "engine/ui/input/ShapeTaps.h"

#include <algorithm>

namespace {

bool Listens(const Node& node) {
    return !HitTest::ListenersOn<PressListener>(node).empty() || !HitTest::ListenersOn<DragListener>(node).empty() ||
           !HitTest::ListenersOn<HoverListener>(node).empty();
}

bool Catches(const Rect& rect, Vec2 screenPoint) {
    const std::vector<Graphic*>& graphics = rect.Family().Graphics;
    // Graphics that are all disabled make the node let touches through, even if it has a listener.
    // A node without graphics can still catch through its listeners.
    if (!graphics.empty() && std::ranges::none_of(graphics, &Graphic::Enabled)) {
        return false;
    }
    const auto blocks = [](const Graphic* graphic) { return graphic->Enabled() && graphic->Blocks; };
    const auto agrees = [&](const Ref<HitFilter>& filter) { return filter->CatchesTouch(screenPoint); };
    return (std::ranges::any_of(graphics, blocks) || Listens(*rect.GetNode())) &&
           std::ranges::all_of(HitTest::ListenersOn<HitFilter>(*rect.GetNode()), agrees);
}

/// `point` is in the rectangle's own space.
Node* Search(const Rect& rect, const Vec3& point, Vec2 screenPoint) {
    const RectFamily& family = rect.Family();
    const bool inside = rect.SettledBounds().Contains(point);
    // Without `Clip`, children are searched even when the point is outside their parent, as they
    // may stick out. An untouchable group shuts off its whole subtree.
    if ((rect.Clip && !inside) || (family.Group != nullptr && family.Group->Enabled() && !family.Group->Touchable)) {
        return nullptr;
    }
    for (auto child = family.Children.rbegin(); child != family.Children.rend(); ++child) {
        const Node& node = *(*child)->GetNode();
        const Vec2 scale = node.LocalScale();
        // A zero scale would be divided by below.
        if (!node.Active() || scale.x == 0 || scale.y == 0) {
            continue;
        }
        // Undoes the child's transform in reverse order. Without a turn, point (50, 20) in a child
        // at (10, 0) with scale 2 becomes (20, 10).
        const Vec2 unturned = glm::conjugate(node.LocalRotation()) * (point - node.LocalPosition());
        if (Node* hit = Search(**child, Vec3(unturned / scale, 0), screenPoint)) {
            return hit;
        }
    }
    return inside && Catches(rect, screenPoint) ? rect.GetNode() : nullptr;
}

} // namespace

Ref<Node> HitTest::At(Vec2 screenPoint) {
    // The search reads settled bounds, so the layout has to be up to date first.
    Canvas::LayOutAll();
    for (const Ref<Canvas>& canvas : Canvas::FrontToBack()) {
        const Rect& root = *canvas->GetRect();
        if (Node* hit = canvas->IsSeen() ? Search(root, Vec3(root.FromScreen(screenPoint), 0), screenPoint) : nullptr) {
            return hit;
        }
    }
    return ShapeTaps::NodeAt(screenPoint);
}
