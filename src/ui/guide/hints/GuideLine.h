#pragma once

#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"

class LineRenderer;

/// A line of chevrons that run over the sea towards a goal. Its node is pitched so that its x and y are the sea's.
class GuideLine : public Component {
public:
    void SetPoints(Vec3 startPoint, Vec3 endPoint);
    void SetColor(Color color);

    void OnFrame() override;

private:
    REFLECT(GuideLine, Component, Fields(Line, OffsetSpeed));

    Ref<LineRenderer> Line;
    /// Texture widths a second.
    float OffsetSpeed = 1;
};
