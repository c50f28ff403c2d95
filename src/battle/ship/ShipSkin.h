#pragma once

#include "engine/scene/Node.h"

class Renderer;

/// Dresses a ship's model: the materials of its skins, a coating over them, the light of a whole set, and a short
/// preview of a ram. It knows nothing of who owns which skin.
class ShipSkin : public Component {
public:
    /// Applies the three skin fields and the coating. If a skin has no material, the old ones all stay on.
    void UpdateSkin();
    /// Wears what the player has equipped on this ship.
    void ResetToMain();
    /// 0 is no coating, and -1 that of a chapter's boss.
    void SetCoatingId(int id);
    /// Shows the ram of a skin at the bow for a few seconds; 0 is the plain one.
    void ShowHorn(int skinId);

    std::vector<Ref<Renderer>> BodyRenders;
    std::vector<Ref<Renderer>> CannonRenders;
    std::vector<Ref<Renderer>> FanRenders;
    /// Rows of the skin table; 0 is the ship's own look.
    int ShipArmorSkin = 0;
    int ShipCannonSkin = 0;
    int ShipSailSkin = 0;
    int ShipCfgId = 0;
    Ref<Node> Light;
    Ref<Node> HornObj;

private:
    REFLECT(ShipSkin, Component, Fields(BodyRenders, CannonRenders, FanRenders, ShipCfgId));

    void OnDisable() override;
    void ReplaceLight();
    void ChooseFunnelFire();
    void RemoveHorn();
    Task<> IShowHorn();

    int coatingId = 0;
};
