#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/ui/input/Pointer.h"

class Image;
class Sprite;
class Text;

/// The battle link's round-trip time as signal bars. A press shows or hides the milliseconds.
class WifiUI : public Component, public PressListener {
public:
    void OnFrame() override;
    void OnPress(const Pointer& pointer) override;

private:
    REFLECT(WifiUI, Component, Fields(WifiSprs, Icon, DelayText, WifiGood, WifiSoSo, WifiBad));

    /// From the worst signal to the best.
    std::vector<Shared<Sprite>> WifiSprs;
    Ref<Image> Icon;
    Ref<Text> DelayText;
    int WifiGood = 80;
    int WifiSoSo = 120;
    int WifiBad = 160;
};
