/*
 * SetDestination plans a list of corners once, and OnFrame uses it up from the front while it
 * speeds up, moves and turns the node. When the list is empty, the next frame sets the speed to 0.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/time/Time.h"
#include "engine/nav/NavArea.h"
#include "engine/scene/Register.h"

REGISTER(NavAgent);

void NavAgent::SetDestination(Vec3 destination) {
    if (!NavArea::Ins) {
        path = {Flat(destination)};
        return;
    }
    const std::vector<Vec3> corners = NavArea::Ins->FindPath(GetNode()->Position(), destination, Radius);
    path.assign(corners.begin(), corners.end());
}

void NavAgent::OnFrame() {
    if (path.empty()) {
        currentSpeed = 0;
        return;
    }
    currentSpeed = MoveTowards(currentSpeed, Speed, Acceleration * Time::Delta());

    Node& node = *GetNode();
    const Vec3 start = Flat(node.Position());
    Vec3 position = start;
    float reach = currentSpeed * Time::Delta();
    // One frame may pass several corners. With a reach of 5 and corners 2 and then 4 further on,
    // the first is passed and the remaining 3 are spent towards the second.
    while (!path.empty() && Distance(position, path.front()) <= reach) {
        reach -= Distance(position, path.front());
        position = path.front();
        path.pop_front();
    }
    if (!path.empty()) {
        position = MoveTowards(position, path.front(), reach);
    }

    if (position != start) {
        // Both points are flattened, so moving by their difference leaves the node's height alone.
        node.Move(position - start);
        const Quat facing = FromYaw(YawOf(position - start));
        node.SetRotation(RotateTowards(node.Rotation(), facing, AngularSpeed * Time::Delta()));
    }
}

void NavAgent::OnDisable() {
    path.clear();
    currentSpeed = 0;
}
