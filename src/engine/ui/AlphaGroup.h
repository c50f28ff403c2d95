#pragma once

#include "engine/ui/RectPart.h"

/// One opacity for a node and all that is below it.
class AlphaGroup : public RectPart {
public:
    float Alpha = 1;
    /// If cleared, touches pass through the whole group. An opacity of 0 alone does not do that.
    bool Touchable = true;

private:
    REFLECT(AlphaGroup, RectPart, Fields(Alpha, Touchable));

    void TakeRole(RectFamily& family) override;
};
