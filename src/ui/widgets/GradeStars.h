#pragma once

#include "engine/scene/Node.h"

#include <vector>

class Image;

/// A grade as a row of stars, lit up to the grade and dim after it. As many stars as the template binds.
///
///     <Row><GradeStars/><Image bind="Stars" sprite="icons/star"/> ...five... </Row>   ...   Grade->Show(3);
class GradeStars : public Component {
public:
    /// Clamped to the stars there are.
    void Show(int grade);
    int Shown() const { return grade; }

    /// Hides the dim stars instead of greying them.
    bool HideDim = false;

private:
    REFLECT(GradeStars, Component, Fields(Stars, HideDim));

    std::vector<Ref<Image>> Stars;
    int grade = 0;
};
