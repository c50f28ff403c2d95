#pragma once

#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"
#include "ui/menu/hooks/Hook.h"

#include <string>
#include <string_view>
#include <vector>

/// What the menu asks of the screens of the activities: the event matches, the idle rewards and the notices.
struct ActivitiesScreens {
    /// Shows that event match, by its place in `GameData::ActiveMatchList`, on its detail panel.
    Hook<void(const Ref<Node>& panel, int index)> InitMatchDetail{"InitMatchDetail"};
    /// Shows what the settled match pays on its reward panel.
    Hook<void(const Ref<Node>& panel, int index, const Msg::ActiveMatchRewardInfoA& answer)> InitMatchReward{
        "InitMatchReward"};

    /// Whether a notice is on the screen, which the next one waits for.
    Hook<bool()> IsNoticeShown{"IsNoticeShown"};
    /// Shows the text of that key, with its parameters, on a notice that has just been made.
    Hook<void(const Ref<Node>& notice, std::string_view key, std::vector<std::string> params)> InitNotice{"InitNotice"};
    /// Shows the idle earnings that the server has just collected: the whole dialog, or with `isSimple` only their
    /// flights. A dialog without the idle rewards' manager shows nothing.
    Hook<void(const Ref<Node>& dialog, const Msg::GetOnHookRewardsA& answer, bool isSimple)> InitIdleReward{
        "InitIdleReward"};
    /// Lets the sea monster's reward fly from the idle rewards' dialog.
    Hook<void(const Ref<Node>& dialog, const Msg::GetKillSeaMonsterRewardsA& answer)> InitSeaMonsterReward{
        "InitSeaMonsterReward"};

    /// Shows the training's chest on "TaskBoxPanel".
    Hook<void(const Ref<Node>& dialog)> InitTrainingChest{"InitTrainingChest"};

    // The main panel
    /// Shows a message of the operator, as it stands, on "YiriPrompt"; its button logs out when `needLogout`.
    Hook<void(const Ref<Node>& dialog, const std::string& title, const std::string& content, bool needLogout)>
        InitOperatorPrompt{"InitOperatorPrompt"};
};

namespace MenuHooks {
inline ActivitiesScreens Activities;
} // namespace MenuHooks
