#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Image;

/// A ship's grade: the icon of its band of five, and a star for each grade within the band.
class ShipGradeUI : public Component {
public:
    void Show(int grade);

    Ref<Image> Icon;
    std::vector<Ref<Node>> Stars;

private:
    REFLECT(ShipGradeUI, Component, Fields(Icon, Stars));
};
