#pragma once

#include "battle/captains/Captain.h"

/// A captain whose skill runs in a straight line. While the player aims, a lane on the sea shows the way.
class PathCaptain : public Captain {
public:
    void Fire(int64_t targetId, float delay) override;
    void Lock(Vec3 position) override;
    void Cancel() override;

    void OnAfterFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    PathCaptain(CaptainSkill skill, Vec3 pathScale) : Captain(skill), pathScale(pathScale) {}

private:
    REFLECT(PathCaptain, Captain);

    void OnAwake() override;

    Vec3 pathScale;
    Ref<Node> skillPath;
};
