#pragma once

#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"
#include "ui/menu/hooks/Hook.h"

/// What the menu asks of the screens of the activities: the event matches, the idle rewards and the notices.
struct ActivitiesScreens {
    /// Shows that event match, by its place in `GameData::ActiveMatchList`, on its detail panel.
    Hook<void(const Ref<Node>& panel, int index)> InitMatchDetail{"InitMatchDetail"};
    /// Shows what the settled match pays on its reward panel.
    Hook<void(const Ref<Node>& panel, int index, const Msg::ActiveMatchRewardInfoA& answer)> InitMatchReward{
        "InitMatchReward"};
};

namespace MenuHooks {
inline ActivitiesScreens Activities;
} // namespace MenuHooks
