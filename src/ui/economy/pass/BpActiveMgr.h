#pragma once

#include "engine/scene/Node.h"

class Text;

/// The pass's sales: the season, the time they still run, and the way to the VIP offers.
class BpActiveMgr : public Component {
public:
    void OnClick();

    void OnCreate() override;
    void OnFrame() override;

private:
    REFLECT(BpActiveMgr, Component, Fields(Title, Time), Actions(OnClick));

    void ShowTime();

    Ref<Text> Title;
    Ref<Text> Time;
};
