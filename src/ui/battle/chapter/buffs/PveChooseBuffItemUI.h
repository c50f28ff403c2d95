#pragma once

#include "engine/scene/Node.h"

class Image;
class LanguageLabel;
class ShipControl;

/// One buff on offer. Its template shows the full repair, which is offered like a buff.
class PveChooseBuffItemUI : public Component {
public:
    static constexpr int FullRepair = 0;

    /// Whether one more stack brings the buff to its limit, so that the server is to offer it no more.
    static bool ReachesCap(int id, const ShipControl& ship);

    void Init(int id);
    void Choose();

private:
    REFLECT(PveChooseBuffItemUI, Component, Fields(Name, Des, Icon), Actions(Choose));

    Task<> IChoose();

    Ref<LanguageLabel> Name;
    Ref<LanguageLabel> Des;
    Ref<Image> Icon;
    int Id = FullRepair;
};
