/*
 * Handles the player's own profile: name, guides, logged player actions, rating, questionnaire and
 * sharing. Methods that change the record do so through `Me()`, which needs the record that the
 * player info request stores. `ReportLogin` and other callers go through `PlayerActionToS`, which
 * filters the actions and starts `TriggerPlayerAction` for those that pass. `CompleteGuide`
 * updates the pending guides and then reports the finished one through `ReportGuide`.
 */
#include "net/MainClient.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/ServerValues.h"
#include "data/account/AttributionMgr.h"
#include "net/Hotfix.h"
#include "net/requests/BalanceTable.h"
#include "net/requests/Merging.h"

#include <algorithm>

namespace {

/// By guide id, from 1. The seventh guide has no event.
constexpr AttributionMgr::Token GuideEvents[] = {
    AttributionMgr::NewPlayerGuideBattle,     AttributionMgr::NewPlayerGuideEditName,
    AttributionMgr::NewPlayerGuideBuildShip,  AttributionMgr::NewPlayerGuideLvUpShip,
    AttributionMgr::NewPlayerGuideBuyCaptain, AttributionMgr::NewPlayerGuideLvUpCaptain,
};
// Kept out of the table because the table is indexed without gaps: guide 8 would fall on index 7,
// while the entries end at index 5.
constexpr int ClanGuide = 8;

void ReportGuide(int id) {
    if (id == ClanGuide) {
        AttributionMgr::SendEvent(AttributionMgr::NewPlayerGuideClan);
    } else {
        // Guide 1 becomes index 0 and guide 6 becomes index 5. The id is widened before the
        // subtraction, so even the smallest int cannot overflow.
        AttributionMgr::SendEvent(GuideEvents, int64_t{id} - 1);
    }
}

} // namespace

Task<Msg::RenameA::Rlt> MainClient::Rename(std::string name, std::string region) {
    PATCH_POINT(MainClient::Rename, name, region);
    Msg::RenameR request;
    request.set_name(name);
    request.set_region(region);
    // Name and region are captured by copy, as the answer brings back a verdict and balances but
    // neither of these is read from it.
    const auto merge = [name, region](const Msg::RenameA& answer) {
        if (answer.rlt() != Msg::RenameA::Success) {
            return;
        }
        Me().name = name;
        Me().region = region;
        Increase(Me().renameTimes, 1);
        MergeBalances(answer);
        // The clan's member list holds the name a second time, so it has to be changed along with
        // the record. Without a clan the lookup is not made at all.
        if (const auto member = GameData::MyClan ? GameData::GetClanMemberById(Me().id) : nullptr) {
            member->set_name(name);
        }
    };
    const auto answer = co_await DoRequest(request, merge);
    co_return answer.rlt();
}

Task<Shared<Msg::PlayerPublish>> MainClient::GetPlayerPublish(int64_t id) {
    PATCH_POINT(MainClient::GetPlayerPublish, id);
    Msg::GetPlayerPublishR request;
    request.set_playerid(id);
    const auto answer = co_await DoRequestEasy(request);
    // Returns null if the answer holds no player, so callers have to test the result. Otherwise
    // they get a copy that outlives the answer, which ends with this coroutine.
    co_return answer.has_player() ? Share(answer.player()) : nullptr;
}

Task<> MainClient::ChangeGuide(int guide) {
    PATCH_POINT(MainClient::ChangeGuide, guide);
    Msg::ChangeGuideR request;
    request.set_guide(guide);
    const auto merge = [guide](const Msg::ChangeGuideA&) { Me().guide = guide; };
    co_await DoRequest(request, merge);
}

Task<bool> MainClient::CompleteGuide(int id) {
    PATCH_POINT(MainClient::CompleteGuide, id);
    Msg::CompleteGuideR request;
    request.set_guideid(id);
    const auto answer = co_await DoRequestEasy(request);
    if (answer.ok()) {
        // A guide that is no longer pending is not an error: nothing is erased, and the event is
        // still reported.
        if (const auto pending = std::ranges::find(GameData::GuidSteps, id); pending != GameData::GuidSteps.end()) {
            GameData::GuidSteps.erase(pending);
        }
        ReportGuide(id);
    }
    // Reset whatever the verdict, so a refusal does not leave the game in guide mode.
    GameData::IsGuide = false;
    co_return answer.ok();
}

Task<> MainClient::CompleteGuideStep(int index) {
    PATCH_POINT(MainClient::CompleteGuideStep, index);
    Msg::CompleteGuideStepR request;
    request.set_step(index);
    co_await DoRequestEasy(request);
}

void MainClient::PlayerActionToS(GameConfig::PlayAcionType type) {
    PATCH_POINT_CALL(MainClient::PlayerActionToS, type);
    const auto action = CfgMgr::GetRecordById<Config::player_action>(type);
    // An action without a config record, or one that comes before the player's record, is dropped
    // silently. The pointer test must stand before `Me()`, which reads through it. The limit
    // itself is excluded: with a `max_score` of 500, a best score of 499 reports and 500 does not.
    if (action && GameData::MyPlayerInfo && Me().bestScore < action->max_score()) {
        Start(TriggerPlayerAction(type));
    }
}

void MainClient::ReportLogin() {
    PATCH_POINT_CALL(MainClient::ReportLogin);
    PlayerActionToS(GameData::IsRelogin ? GameConfig::PAT_ReLogin : GameConfig::PAT_Login);
    if (GameData::LoadExit()) {
        PlayerActionToS(GameConfig::PAT_Exit);
        // Clearing the saved mark keeps the next login from reporting the same exit again.
        GameData::SaveExit(false);
    }
}

Task<> MainClient::TriggerPlayerAction(int actionId) {
    PATCH_POINT(MainClient::TriggerPlayerAction, actionId);
    Msg::TriggerPlayerActionR request;
    request.set_playeractionid(actionId);
    co_await DoRequestEasy(request);
}

Task<> MainClient::GoToRate(bool toRate) {
    PATCH_POINT(MainClient::GoToRate, toRate);
    Msg::ToRateR request;
    request.set_torate(toRate);
    const auto answer = co_await DoRequestEasy(request);
    // `Me()` is called after the await, so it reaches the record that is current when the answer
    // arrives and not one replaced in the meantime.
    Me().nextRateWinCnt = answer.nextratewincnt();
}

Task<bool> MainClient::Questionnaire() {
    PATCH_POINT(MainClient::Questionnaire);
    const auto answer = co_await DoRequestEasy(Msg::QuestionnaireR());
    // The address is stored even if the returned flag is false, so callers should go by the flag
    // and not by whether an address is present.
    GameData::QuestionnaireUrl = answer.questionnaireurl();
    co_return answer.isok();
}

Task<bool> MainClient::PlayUpgradeAnim(bool isPlayerLvUp) {
    PATCH_POINT(MainClient::PlayUpgradeAnim, isPlayerLvUp);
    Msg::PlayUpgradeAnimR request;
    request.set_islvup(isPlayerLvUp);
    const auto answer = co_await DoRequestEasy(request);
    if (answer.ok()) {
        AttributionMgr::SendEvent(AttributionMgr::PersonalLeagueUp);
    }
    co_return answer.ok();
}

void MainClient::ToShare(int type, int channel, int result) {
    PATCH_POINT_CALL(MainClient::ToShare, type, channel, result);
    // The `Msg::` prefix is needed, since the plain name would mean this method. The report is
    // sent one way, and its outcome is not known here.
    Msg::ToShare report;
    report.set_type(type);
    report.set_channel(channel);
    report.set_result(result);
    Send(report);
}
