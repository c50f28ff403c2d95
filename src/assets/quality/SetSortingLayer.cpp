/*
 * Uses the enum's value directly as the renderer's sort order, so Foreground gives 100.
 */
#include "assets/quality/SetSortingLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Register.h"

REFLECT_ENUM(SetSortingLayer::Place, Background, Default, Foreground);
REGISTER(SetSortingLayer);

void SetSortingLayer::OnCreate() {
    Get<Renderer>()->SortOrder = static_cast<int>(SortingLayer);
}
