#pragma once

#include "engine/scene/Node.h"

/// Runs the showcase that `GameConfig::TestCaptain` opens: an enemy freezes a friend, the player blesses it, and a
/// second enemy then tries to seal it.
class CaptainSkillMgr : public Component {
public:
    static inline Ref<CaptainSkillMgr> Ins;

    void OnCreate() override;
    void OnStart() override;

private:
    REFLECT(CaptainSkillMgr, Component);

    void NewShip(Vec3 position, int64_t id, int teamId, int shipId, int captainId);
    Task<> IDo();
};
