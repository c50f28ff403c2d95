#pragma once

#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"
#include "ui/menu/hooks/Hook.h"

/// What the menu asks of the clan's screens.
struct ClanScreens {
    /// Shows the clan boss that the server has just sent on his page.
    Hook<void(const Ref<Node>& panel, const Msg::GetClanBossInfoA& boss)> InitBoss{"InitBoss"};
    /// Shows the clan's battle rooms on the clan scene, and joins that room unless it is 0.
    Hook<void(const Ref<Node>& panel, std::int64_t roomId)> ShowBattleRoom{"ShowBattleRoom"};
};

namespace MenuHooks {
inline ClanScreens Clan;
} // namespace MenuHooks
