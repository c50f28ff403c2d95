#pragma once

#include "engine/scene/Node.h"

class Camera;
class CameraGray;

/// The base of the camera rigs: a node above a ship, whose child "Camera" looks down at the mast from behind and draws
/// in when land is in the way. The rig does not turn with the ship; whoever turns its node turns the view.
class ChaseCamera : public Component {
public:
    void HideCamGray();

    Ref<Camera> cam;

    void OnCreate() override;

protected:
    /// Takes its height and distance from the ship's mast, and its heading from the ship.
    void Mount(const Node& ship);
    void Follow(const Node& ship);

    /// Eases the camera to the farthest place on its rail that is clear of land and from which no land hides the ship,
    /// plus `shift`. Land that hides it from the whole rail is only kept clear of.
    void AvoidObstacles(Vec3 shift = Vec3(0));

    Ref<CameraGray> camGray;

private:
    REFLECT(ChaseCamera, Component);

    Vec3 OnRail() const { return Lerp(slpos, clal, moveK); }
    bool IsBlocked(Vec3 place) const;
    bool LandHidesShipFrom(Vec3 place) const;

    /// The mast's top of the ship that it follows.
    Ref<Node> STP;

    // In the rig's frame: the ends of the camera's rail, far and near, and the point at which it looks.
    Vec3 slpos{0};
    Vec3 clal{0};
    Vec3 lalpos{0};
    /// The rail's length.
    float maxMove = 0;

    /// How far it is drawn in, from 0 to 1.
    float moveK = 0;
    /// Whether drawing in can bring the ship into sight, this frame.
    bool sightCounts = true;
};
