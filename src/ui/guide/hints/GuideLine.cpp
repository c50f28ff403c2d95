/*
 * Lays a line between two points of the sea, with their z as its y, and scrolls its texture.
 */
#include "ui/guide/hints/GuideLine.h"

#include "engine/core/time/Time.h"
#include "engine/render/Material.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Register.h"

REGISTER(GuideLine);

void GuideLine::SetPoints(Vec3 startPoint, Vec3 endPoint) {
    Line->Points = {{startPoint.x, startPoint.z, 0}, {endPoint.x, endPoint.z, 0}};
}

void GuideLine::SetColor(Color color) {
    Line->OwnMaterial()->SetColor("_TintColor", color);
}

void GuideLine::OnFrame() {
    // Follows the clock, so the pace does not depend on the frame rate.
    Line->OwnMaterial()->SetTextureOffset({-Time::Now() * OffsetSpeed, 0});
}
