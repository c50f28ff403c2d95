#pragma once

#include "engine/core/time/DateTime.h"
#include "engine/scene/Node.h"

class Text;

/// Counts the seconds until the sunk own ship is back, by the clock on the wall.
class RebirthUI : public Component {
public:
    void SetNum(int seconds);

    void OnAfterFrame() override;

private:
    REFLECT(RebirthUI, Component, Fields(NumText));

    Ref<Text> NumText;
    DateTime RebirthTime;
};
