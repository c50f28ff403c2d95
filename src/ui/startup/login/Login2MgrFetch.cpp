/*
 * Holds the tasks that run beside the main server's login: five that fetch groups of data and one
 * that chooses the next scene. They are started before the login is accepted and hold themselves
 * back until `Flag` falls, some also until the player's info is there. `IComplete` wraps each of
 * them and records its end for `IELogin`. The choice of scene asks for the first guide and then
 * for a battle to return to, and the battle wins.
 */
#include "ui/startup/login/Login2Mgr.h"

#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Scenes.h"
#include "net/Hotfix.h"
#include "net/MainClient.h"

namespace {

/// The first battle, as the server numbers its guides and as the device numbers the battles that it remembers.
constexpr int FirstGuide = 1;
constexpr int FirstGuideBattle = 0;

} // namespace

// The entry is set when the task has ended, an early return included. A task that does not end
// keeps `IELogin` from loading the next scene.
Task<> Login2Mgr::IComplete(Work work, Task<> task) {
    co_await task;
    Completeds.at(work) = true;
}

Wait Login2Mgr::UntilLoggedIn() const {
    return Until([this] { return !Flag; });
}

Wait Login2Mgr::UntilPlayerIsKnown() const {
    return Until([this] { return !Flag && GameData::MyPlayerInfo; });
}

// A reconnection fetches the same five groups.

Task<> Login2Mgr::IEClan() {
    PATCH_POINT(Login2Mgr::IEClan);
    co_await UntilPlayerIsKnown();
    co_await MainClient::Ins->IMainRegetInfo1();
}

Task<> Login2Mgr::IEMessage() {
    PATCH_POINT(Login2Mgr::IEMessage);
    // Like the items, the messages wait for the login alone and may be fetched before the player's
    // info arrives.
    co_await UntilLoggedIn();
    co_await MainClient::Ins->IMainRegetInfo2();
}

Task<> Login2Mgr::IEItems() {
    PATCH_POINT(Login2Mgr::IEItems);
    co_await UntilLoggedIn();
    co_await MainClient::Ins->IMainRegetInfo3();
}

Task<> Login2Mgr::IEFriend() {
    PATCH_POINT(Login2Mgr::IEFriend);
    co_await UntilPlayerIsKnown();
    co_await MainClient::Ins->IMainRegetInfo4();
}

Task<> Login2Mgr::IEOther() {
    PATCH_POINT(Login2Mgr::IEOther);
    co_await UntilPlayerIsKnown();
    co_await MainClient::Ins->IMainRegetInfo6();
}

Task<> Login2Mgr::IToNextScene(bool toNext) {
    PATCH_POINT(Login2Mgr::IToNextScene, toNext);
    co_await UntilPlayerIsKnown();
    if (!GameData::GuidSteps.empty() && GameData::GuidSteps.front() == FirstGuide) {
        co_await IChooseGuide();
    }
    // Asked after the guide, so that a battle overrides it: the scene becomes "loading" and
    // `IsGuide` is taken back.
    if (co_await IHasBattleToReturnTo()) {
        GameData::IsGuide = false;
        NextSceneName = "loading";
    }
    if (toNext) {
        Scenes::Load(NextSceneName);
    }
}

Task<> Login2Mgr::IChooseGuide() {
    // A value other than 0 means that the device remembers this battle although the server still
    // lists the guide. The server is then told, and the next scene stays as it was.
    if (GameData::LoadGuideBattle(FirstGuideBattle) != 0) {
        co_await MainClient::Ins->CompleteGuide(FirstGuide);
        co_return;
    }
    NextSceneName = GameData::GuideMode == 2 ? "battle_guide_2" : "battle_guide";
    GameData::IsGuide = true;
    GameData::IsTraning = false;
    GameData::IsTraning2 = false;
    // After a lost link the choice is made a second time.
    if (!BattleInfo::Ins) {
        PvPBase->Instantiate();
    }
}

Task<bool> Login2Mgr::IHasBattleToReturnTo() {
    // A running battle settles the matter; only without one is the server asked for the result of
    // a finished battle.
    if (co_await MainClient::Ins->InBattle()) {
        co_return true;
    }
    const Msg::CheckGameOverA result = co_await MainClient::Ins->CheckGameOver();
    // An answer without battle data or without players counts as no result.
    if (!result.has_mgo() || result.players().empty()) {
        co_return false;
    }
    // Its presence is the sign for `BattleEntry`: no battle server is needed, and the scene is
    // "battle_gameover_b".
    GameData::GameOverDataTmp = MakeShared<Msg::CheckGameOverA>(result);
    // Otherwise the loading screen could show the tip about returning to a battle, though this one
    // is over.
    GameData::IsReconnectBattle = false;
    co_return true;
}
