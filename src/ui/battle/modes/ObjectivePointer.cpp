#include "ui/battle/modes/ObjectivePointer.h"

#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/ships/ScreenArea.h"
#include "ui/battle/ships/ShipMarkers.h"

REGISTER(ObjectivePointer);

namespace {

/// The centre of the pointer's ellipse, as a share of the screen: about where the horizon is.
constexpr Vec2 EllipseCenter{0.5f, 0.75f};
/// How far the ellipse keeps from the sides and the bottom, on a screen of the pointer's `UIResolving`.
constexpr Vec2 EllipseMargin{100, 200};

/// Over a ship's name or hit points, or a line of the mode's display, it lets them show through.
constexpr float SeeThroughAlpha = 0.3f;

/// The lines of the mode's display, such as the countdown to the opening, which it would hide near the horizon.
bool IsOverModeTexts(const BattleUI& screen, const Bounds& area) {
    if (!screen.ModeUI || !screen.ModeUI->ActiveInScene()) {
        return false;
    }
    const auto texts = screen.ModeUI->GetAllBelow<Text>();
    return std::ranges::any_of(texts, [&](const Ref<Text>& text) {
        const Ref<Rect> rect = text->Get<Rect>();
        return rect && text->GetNode()->ActiveInScene() && !text->PlainText().empty() &&
               Overlap(ScreenAreaOf(*rect), area);
    });
}

bool IsOnScreen(Vec2 point, Vec2 screen) {
    return point.x > 0 && point.x < screen.x && point.y > 0 && point.y < screen.y;
}

} // namespace

void ObjectivePointer::PointAt(Vec3 target, float lift) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Vec3 seen = camera->WorldToScreen(target);
    if (!IsFinite(seen)) {
        return;
    }
    const Ref<Rect> rect = Get<Rect>();
    const Vec2 screen(Window::Size());
    // Behind the camera the projection comes out mirrored through the middle of the screen.
    Vec2 point = seen.z < 0 ? screen - Vec2(seen) : Vec2(seen);
    float turn = 0;
    if (seen.z >= 0 && IsOnScreen(point, screen)) {
        const float scale = rect->GetCanvas()->ScaleFactor();
        point.y += lift * scale;
        // An objective at the very edge of the view keeps its pointer whole on the screen.
        const Vec2 half = Vec2(rect->Width(), rect->Height()) * scale / 2.0f;
        point = glm::clamp(point, half, screen - half);
    } else {
        const Vec2 center = glm::floor(screen * EllipseCenter);
        const Vec2 halfAxes = center - EllipseMargin * screen / UIResolving;
        const Vec2 direction = Normalized(point - center);
        point = center + direction / glm::length(direction / halfAxes);
        turn = std::atan2(direction.x, -direction.y) * RadToDeg;
    }
    rect->SetLocalPosition(rect->ParentRect()->FromScreen(point));
    ArrImage->GetNode()->SetLocalEuler({0, 0, turn});
    SeeThrough(*rect);
}

void ObjectivePointer::SeeThrough(const Rect& rect) const {
    const Ref<AlphaGroup> group = Get<AlphaGroup>();
    if (!group || !BattleUI::Ins) {
        return;
    }
    const Bounds seen = ScreenAreaOf(rect);
    const BattleUI& screen = *BattleUI::Ins;
    const bool isOverShip = screen.Markers && screen.Markers->Covers(seen);
    group->Alpha = isOverShip || IsOverModeTexts(screen, seen) ? SeeThroughAlpha : 1;
}
