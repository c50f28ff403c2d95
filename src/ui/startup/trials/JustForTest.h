#pragma once

#include "engine/scene/Node.h"

/// A debugging aid for ship models: gives meshes without a material that of a reference model, and sorts the meshes
/// into the lists of the ship's `ShipSkin`.
class JustForTest : public Component {
public:
    void UpdateShipSkin();

    Ref<Node> Follw;
    /// Of the hull, and of the sails.
    std::string BodyMaterialName;
    std::string FanMaterialName;

private:
    REFLECT(JustForTest, Component, Fields(Follw, BodyMaterialName, FanMaterialName), Actions(UpdateShipSkin));

    void OnEnable() override;
};
