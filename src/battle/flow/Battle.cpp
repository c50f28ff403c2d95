/*
 * Answers questions about the current battle from shared state, mainly GameData and BattleInfo,
 * and passes packed messages to the server client. The answers are read afresh at each call, and
 * those that need a BattleInfo also work when there is none.
 */
#include "battle/flow/Battle.h"

#include "battle/flow/PVPMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/maths/Random.h"
#include "net/PVPClient.h"

bool Battle::IsOver() {
    return !BattleInfo::Ins || BattleInfo::Ins->GameOver;
}

bool Battle::IsNormal() {
    return GameData::BattleMode == GameConfig::BM_Normal;
}

bool Battle::IsBoss() {
    return GameData::BattleMode == GameConfig::BM_Boss;
}

bool Battle::IsChapter() {
    return GameData::BattleMode == GameConfig::BM_Pve;
}

bool Battle::IsTutorial() {
    return GameData::IsGuide;
}

bool Battle::VotesHits() {
    return BattleInfo::Ins && BattleInfo::Ins->IsAIHolder;
}

int64_t Battle::MyId() {
    return BattleInfo::Ins && BattleInfo::Ins->MyInfo ? BattleInfo::Ins->MyInfo->Id : 0;
}

int Battle::MyTeam() {
    return BattleInfo::Ins && BattleInfo::Ins->MyInfo ? BattleInfo::Ins->MyInfo->TeamID : 0;
}

bool Battle::IsLinkUp() {
    return PVPClient::Ins && PVPClient::Ins->Connected();
}

int Battle::Dice(int bound) {
    // The bound itself is not rolled: a bound of 100 gives 0 to 99.
    return Random::Range(0, bound);
}

void Battle::SendPacked(const std::string& payload) {
    if (PVPClient::Ins) {
        PVPClient::Ins->Send(payload);
    }
}

void Battle::SendLayoutPacked(std::string payload) {
    if (PVPMgr::Ins) {
        // With a manager the layout goes through it, since it is what sends layouts again; without
        // one it is sent like any other message.
        PVPMgr::Ins->SendLayout(std::move(payload));
    } else {
        SendPacked(payload);
    }
}
