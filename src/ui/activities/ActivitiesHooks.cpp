/*
 * Connects the menu's activity hooks to the screens behind them, so that the menu can set up a
 * dialog without knowing its class. Apart from the notice test, a hook looks up the screen's
 * component on the node it is given and passes its arguments on. Filling runs none of these
 * functions; they run when the menu calls the hook.
 */
#include "ui/activities/ActivitiesHooks.h"

#include "ui/activities/idle/OnHookRewardSceneMgr.h"
#include "ui/activities/matches/ActiveMatchDetailMgr.h"
#include "ui/activities/matches/ActiveMatchRewardMgr.h"
#include "ui/activities/prompts/NoticeMgr.h"
#include "ui/activities/prompts/YiriPromptMgr.h"
#include "ui/activities/tasks/TaskBoxDialog.h"
#include "ui/menu/hooks/ActivitiesScreens.h"

namespace {

void FillIdleHooks(ActivitiesScreens& hooks) {
    hooks.InitIdleReward.Fill([](const Ref<Node>& dialog, const Msg::GetOnHookRewardsA& answer, bool isSimple) {
        // A dialog without this component is left as it is.
        if (const Ref<OnHookRewardSceneMgr> idle = dialog->Get<OnHookRewardSceneMgr>()) {
            isSimple ? idle->SimpleInit(answer) : idle->Init(answer);
        }
    });
    hooks.InitSeaMonsterReward.Fill([](const Ref<Node>& dialog, const Msg::GetKillSeaMonsterRewardsA& answer) {
        dialog->Get<OnHookRewardSceneMgr>()->SimpleInit(answer);
    });
}

} // namespace

void FillActivitiesHooks() {
    ActivitiesScreens& hooks = MenuHooks::Activities;
    FillIdleHooks(hooks);
    // Asked anew at each call, so the answer follows NoticeMgr::Ins as it stands then, not as it
    // stood at filling.
    hooks.IsNoticeShown.Fill([] { return static_cast<bool>(NoticeMgr::Ins); });
    hooks.InitNotice.Fill([](const Ref<Node>& notice, std::string_view key, std::vector<std::string> params) {
        notice->Get<NoticeMgr>()->Init(key, std::move(params));
    });
    hooks.InitTrainingChest.Fill([](const Ref<Node>& dialog) { dialog->Get<TaskBoxDialog>()->Init(false, 0, false); });
    hooks.InitMatchDetail.Fill(
        [](const Ref<Node>& panel, int index) { panel->Get<ActiveMatchDetailMgr>()->Init(index); });
    hooks.InitMatchReward.Fill([](const Ref<Node>& panel, int index, const Msg::ActiveMatchRewardInfoA& answer) {
        panel->Get<ActiveMatchRewardMgr>()->Init(index, answer);
    });
    hooks.InitOperatorPrompt.Fill(
        [](const Ref<Node>& dialog, const std::string& title, const std::string& content, bool needLogout) {
            dialog->Get<YiriPromptMgr>()->Init(title, content, needLogout);
        });
}
