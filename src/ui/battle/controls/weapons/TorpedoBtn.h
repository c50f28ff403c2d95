#pragma once

#include "ui/battle/controls/weapons/WeaponButton.h"

class Renderer;
class SkillCircleUI;

/// Lays a path on the sea when it is pressed, turns that with the finger, and launches torpedoes along it on release.
/// A ship with two batches can launch twice before it has to wait.
class TorpedoBtn : public WeaponButton, public DragListener {
public:
    /// A path on the sea as wide as the ship's launch, as a child of the ship.
    static Ref<Node> MakePath(const ShipControl& ship);

    /// The path that a tutorial asks the player to follow.
    Ref<Node> PromptPath;

    /// The path on the sea while the player aims; null otherwise.
    const Ref<Node>& Lane() const { return skillPath; }

    void OnDisable() override;
    void OnDrag(const Pointer& pointer) override;

private:
    REFLECT(TorpedoBtn, WeaponButton, Fields(SCUI, TwoBatches, BatchIcons, BatchAnimIcons, BatchProgresses));

    void SetUp(ShipControl& ship) override;
    void Refresh(ShipControl& ship) override;
    bool Pressed(ShipControl& ship) override;
    void Released(ShipControl& ship, bool meant) override;

    static bool CanFire(const ShipControl& ship);
    /// Until the next batch is loaded; 0 if all are.
    static float NextCD(const ShipControl& ship);
    void ShowTwoBatches(const ShipControl& ship);

    void CalculateSkillPath(const ShipControl& ship);
    void CalculateTorpedoTargetPos(const ShipControl& ship);
    void JudgeAim() const;
    void EndAim();
    void Launch(ShipControl& ship) const;

    Ref<SkillCircleUI> SCUI;
    /// Stands in for the icon and the reload of a ship with one batch.
    Ref<Node> TwoBatches;
    std::vector<Ref<Image>> BatchIcons;
    std::vector<Ref<Image>> BatchAnimIcons;
    std::vector<Ref<Image>> BatchProgresses;

    Ref<Node> skillPath;
    Ref<Renderer> pathLook;
    Color SkillPathColor;
    Vec3 targetPos{0};
    /// The aim as the camera rig sees it: to the right, and ahead.
    Vec2 controlDir{0};
    std::array<float, 2> lastCds{};
};
