#include "ui/activities/ActivitiesHooks.h"

#include "ui/activities/matches/ActiveMatchDetailMgr.h"
#include "ui/activities/matches/ActiveMatchRewardMgr.h"
#include "ui/menu/hooks/ActivitiesScreens.h"

void FillActivitiesHooks() {
    ActivitiesScreens& hooks = MenuHooks::Activities;
    hooks.InitMatchDetail.Fill(
        [](const Ref<Node>& panel, int index) { panel->Get<ActiveMatchDetailMgr>()->Init(index); });
    hooks.InitMatchReward.Fill([](const Ref<Node>& panel, int index, const Msg::ActiveMatchRewardInfoA& answer) {
        panel->Get<ActiveMatchRewardMgr>()->Init(index, answer);
    });
}
