#pragma once

#include "engine/scene/Node.h"

#include <deque>

/// Moves its node to a destination on the paths of the scene's NavArea, or straight if the scene has none.
/// It keeps the node's height, and forgets its path and speed when it is switched off.
class NavAgent : public Component {
public:
    /// Units a second.
    float Speed = 10;
    /// Degrees a second at which the node turns to face its way. It moves along the path whichever way it faces.
    float AngularSpeed = 120;
    /// Units a second squared.
    float Acceleration = 10;
    /// How far it keeps from obstacles.
    float Radius = 0;

    /// Plans from where the node stands now. It ends as near to the destination as can be reached.
    void SetDestination(Vec3 destination);
    bool HasPath() const { return !path.empty(); }

    void OnFrame() override;
    void OnDisable() override;

private:
    REFLECT(NavAgent, Component, Fields(Speed, AngularSpeed, Acceleration, Radius));

    /// The corners still ahead.
    std::deque<Vec3> path;
    float currentSpeed = 0;
};
