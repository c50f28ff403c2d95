#pragma once

#include "engine/scene/Component.h"

class Button;

/// For a test scene: a button that tries out the system's alert and toast.
class DialogTest : public Component {
private:
    REFLECT(DialogTest, Component, Optional(button));

    void OnStart() override;
    void ShowAlert();
    void OnPositive();

    Ref<Button> button;
};
