#pragma once

#include "engine/scene/Node.h"

class Image;
class Text;

/// A small picture of one gun or one batch of torpedoes, which counts its reload and flashes at the end.
class ReloadPip : public Component {
protected:
    void SetSecondsLeft(float seconds);

    Ref<Image> CDImg;
    float curCD = 0;

private:
    REFLECT(ReloadPip, Component, Fields(CDImg, CDText, Fx));

    void ICool();

    Ref<Text> CDText;
    Ref<Image> Fx;
};
