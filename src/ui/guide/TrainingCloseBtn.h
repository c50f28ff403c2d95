#pragma once

#include "engine/scene/Node.h"

/// Leaves a practice battle or skips a tutorial, after asking. In any other battle it removes itself.
class TrainingCloseBtn : public Component {
public:
    void OnClickCallBack();

    void OnCreate() override;

private:
    REFLECT(TrainingCloseBtn, Component, Actions(OnClickCallBack));

    void SureExit();
};
