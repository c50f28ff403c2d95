#include "engine/ui/input/ShapeTaps.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"

REGISTER(ShapeTaps);

Ref<Node> ShapeTaps::NodeAt(Vec2 screenPoint) {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const Ref<ShapeTaps> taps = (*camera)->Get<ShapeTaps>();
        if (!taps || !taps->IsRunning()) {
            continue;
        }
        const auto sight = (*camera)->SightThrough(screenPoint);
        if (const auto hit =
                Physics::Raycast(sight.Origin, sight.Direction, (*camera)->Far, taps->Layers & (*camera)->Sees)) {
            return hit->Shape->GetNode();
        }
    }
    return nullptr;
}
