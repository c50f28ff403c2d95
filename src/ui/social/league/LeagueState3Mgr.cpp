/*
 * Runs the panel of the league in progress. Enabling it loads the group's ranking and starts the
 * countdown, two tasks that run side by side, while the chest shakes from OnCreate on. BoxBtn
 * calls ShowReward and HideReward through Ins. Once the time is up, the countdown sets leagueState
 * and has LeagueSceneMgr choose the panel anew.
 */
#include "ui/social/league/LeagueState3Mgr.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecycledList.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/league/LeagueChestPreview.h"
#include "ui/social/league/LeagueLook.h"
#include "ui/social/league/LeagueSceneMgr.h"

#include <algorithm>

REGISTER(LeagueState3Mgr);

namespace {

/// The chest's idle shake: angles about z and the seconds to reach each, then a rest.
constexpr std::array<std::pair<float, float>, 12> Shake{{{-8, 0.1f},
                                                         {0, 0.1f},
                                                         {8, 0.1f},
                                                         {0, 0.1f},
                                                         {-5, 0.08f},
                                                         {0, 0.08f},
                                                         {5, 0.08f},
                                                         {0, 0.08f},
                                                         {-2, 0.03f},
                                                         {0, 0.03f},
                                                         {2, 0.03f},
                                                         {0, 0.03f}}};
// The turns take 0.84 seconds together, so one round with its rest lasts 2.84.
constexpr float ShakeRest = 2;

} // namespace

void LeagueState3Mgr::OnCreate() {
    Ins = this;
    Wobble();
}

void LeagueState3Mgr::OnDestroy() {
    Ins = nullptr;
    // The shake loops without end, so it has to be stopped by hand.
    BoxAnim.Kill();
}

void LeagueState3Mgr::OnEnable() {
    Reload();
    Start(IRemainig());
}

void LeagueState3Mgr::Reload() {
    const int level = GameData::MyArenaLv();
    LeagueLook::Show(level, Icon.Get(), LvName.Get(), ScoreText.Get());
    Preview->Show(level, false);
    Start(IInit());
}

Task<> LeagueState3Mgr::IInit() {
    // Players and the shown count are emptied together before the wait, so the list never counts
    // rows that Players no longer has.
    Players.clear();
    ListView->Show(0);
    Msg::LeagueMembersA answer;
    {
        // The inner block drops the guard as soon as the answer is in, before the list is filled.
        const LoadingGuard loading;
        answer = co_await MainClient::Ins->GetLeagueMembers();
    }
    Players.assign(answer.players().begin(), answer.players().end());
    // Stable, so players of equal rank keep the order of the answer.
    std::ranges::stable_sort(Players, {}, &Msg::Player4Rank::rank);
    ListView->Show(static_cast<int>(Players.size()));
}

Task<> LeagueState3Mgr::IRemainig() {
    while (true) {
        const int left = GameData::GetNowTimeSpanSec(GameData::MyPlayerInfo->leagueEnd);
        RemainingTimeText->SetText(GameData::GetRemainingTime(left));
        // The panel does not change under an open dialog: with the time at 0, the loop goes on
        // until DialogPanel has no children.
        if (left <= 0 && MenuMgr::Ins && MenuMgr::Ins->DialogPanel->ChildCount() == 0) {
            // Set before InitState, which reads it to choose the panel.
            GameData::MyPlayerInfo->leagueState = LeagueSceneMgr::Ended;
            if (LeagueSceneMgr::Ins) {
                LeagueSceneMgr::Ins->InitState();
            }
            co_return;
        }
        co_await NextFrame();
    }
}

void LeagueState3Mgr::Wobble() {
    // Stops a shake still under way, so that two never turn the chest at once.
    BoxAnim.Kill();
    Tween sequence = Tween::Sequence(this);
    for (const auto& [angle, seconds] : Shake) {
        sequence = sequence.Then(Tween::RotateLocal(Chest, Vec3(0, 0, angle), seconds));
    }
    BoxAnim = sequence.Wait(ShakeRest).SetLoops(Tween::Endless);
}

void LeagueState3Mgr::ShowReward() {
    Get<ClipPlayer>()->Play("RewardDetailAnim");
    BoxAnim.Kill();
    // The shake may be cut off mid-turn, say at -8, so the chest is set upright.
    Chest->SetLocalEuler(Vec3(0));
}

void LeagueState3Mgr::HideReward() {
    Get<ClipPlayer>()->Play("RewardDetailAnimBack");
    Wobble();
}
