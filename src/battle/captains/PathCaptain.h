#pragma once

#include "battle/captains/Captain.h"

/// A captain whose skill runs in a straight line. While the player aims, a lane on the sea shows the way, as far as the
/// skill reaches.
class PathCaptain : public Captain {
public:
    void Fire(int64_t targetId, float delay) override;
    void Lock(Vec3 position) override;
    void Cancel() override;

    /// The lane on the sea, shown while the own player aims.
    const Ref<Node>& Lane() const { return skillPath; }

    void OnAfterFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    PathCaptain(CaptainSkill skill, float pathWidth) : Captain(skill), pathWidth(pathWidth) {}

    /// The lane's scale: `pathWidth` across, and the skill's reach along.
    Vec3 PathScale() const;

private:
    REFLECT(PathCaptain, Captain);

    void OnAwake() override;

    float pathWidth;
    Ref<Node> skillPath;
};
