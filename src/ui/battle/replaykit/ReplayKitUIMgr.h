#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Image;
class Sprite;

/// The panel of a running screen broadcast: microphone and camera switches and the stop button. Only a platform that
/// broadcasts shows it.
class ReplayKitUIMgr : public Component {
public:
    void ChangeBtn2State();
    void ChangeBtn3State();
    void Stop();

    void OnCreate() override;

private:
    REFLECT(ReplayKitUIMgr, Component, Fields(Btn2Spr1, Btn2Spr2, Btn3Spr1, Btn3Spr2, Btn2Icon, Btn3Icon),
            Actions(ChangeBtn2State, ChangeBtn3State, Stop));

    void ShowSecondSprites();

    Shared<Sprite> Btn2Spr1;
    Shared<Sprite> Btn2Spr2;
    Shared<Sprite> Btn3Spr1;
    Shared<Sprite> Btn3Spr2;
    /// The microphone's and the camera's buttons.
    Ref<Image> Btn2Icon;
    Ref<Image> Btn3Icon;
};
