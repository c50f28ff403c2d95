#pragma once

#include "config/Row.h"
#include "engine/scene/Node.h"

class Image;
class ShipChangeSkinUI;

/// A skin of the list, faint until owned, or the ship's own look.
class ShipSkinItemUI : public Component {
public:
    /// Null is the default look.
    void Init(const Row<Config::ship_skin>& rd, const Ref<ShipChangeSkinUI>& mgr);
    void Refresh();
    void OnClick();

    Row<Config::ship_skin> Rd;

private:
    REFLECT(ShipSkinItemUI, Component, Fields(Bg, Icon, Dot), Actions(OnClick));

    Ref<Image> Bg;
    Ref<Image> Icon;
    Ref<Node> Dot;
    Ref<ShipChangeSkinUI> Mgr;
};
