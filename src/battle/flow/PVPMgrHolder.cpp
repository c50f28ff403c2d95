/*
 * Puts a driver component on ships that no player is steering, and takes it out of action again. A
 * newly named holder stops all drivers and starts those of the bots and lost players; messages
 * about single players then start or stop one each. `drivers` keeps a stopped component by player
 * id, merely disabled, so that it can be enabled again. A start that comes before the battle has
 * begun waits in a task named after the player, which is how StopDriver finds it.
 */
#include "battle/ai/modes/AIController.h"
#include "battle/ai/modes/DeathMatchAIController.h"
#include "battle/ai/modes/HuSongAIController.h"
#include "battle/ai/modes/KillAIController.h"
#include "battle/ai/modes/StarAIController.h"
#include "battle/flow/PVPMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Clock.h"

namespace {

const TypeInfo& DriverOf(int mode) {
    switch (mode) {
    case ModeNumber::Escort:
        return HuSongAIController::StaticType();
    case ModeNumber::DeathMatch:
        return DeathMatchAIController::StaticType();
    case ModeNumber::Star:
        return StarAIController::StaticType();
    case ModeNumber::KillRace:
    case ModeNumber::FreeForAll:
        return KillAIController::StaticType();
    default:
        return AIController::StaticType();
    }
}

bool HasBegun() {
    return Clock::Monotonic() >= BattleInfo::Ins->BeginTime;
}

std::string WaitOf(int64_t playerId) {
    return fmt::format("countdown of {}", playerId);
}

Task<> IAfterCountdown(std::function<void()> start) {
    // The votes and the end of the battle are looked at after the wait, since both can change
    // during the countdown.
    co_await Until(HasBegun);
    if (Battle::VotesHits() && !Battle::IsOver()) {
        start();
    }
}

} // namespace

void PVPMgr::OnMsgAIHolder(const Msg::AIHolder& message) {
    // The exchange stores the new id and returns the old one, so a repeated announcement leaves
    // running drivers alone.
    if (std::exchange(mCurAiHodlerID, message.holderid()) == message.holderid()) {
        return;
    }
    // This also cancels starts that still wait for the countdown, before the new choice is made.
    for (const auto& [id, ship] : Ships) {
        StopDriver(id);
    }
    BattleInfo::Ins->IsAIHolder = message.holderid() == Battle::MyId();
    if (!Battle::VotesHits()) {
        return;
    }
    for (const auto& [id, ship] : Ships) {
        if (ship->Info()->IsAI || std::ranges::count(message.losted(), id) > 0) {
            StartDriver(id);
        }
    }
}

void PVPMgr::OnMsgLostPlayer(const Msg::LostPlayer& message) {
    if (Battle::VotesHits()) {
        StartDriver(message.playerid());
    }
}

void PVPMgr::OnMsgBackPlayer(const Msg::BackPlayer& message) {
    if (Battle::VotesHits()) {
        StopDriver(message.playerid());
    }
}

void PVPMgr::StartDriver(int64_t playerId) {
    const Ref<ShipControl> ship = NamedShip(playerId);
    if (!ship) {
        return;
    }
    if (!HasBegun()) {
        // No bot sails off while the players are still being counted down.
        Start(IAfterCountdown([this, playerId] { StartDriver(playerId); }), WaitOf(playerId));
        return;
    }
    // A player without a driver gets an empty entry here, which the branch below fills.
    Ref<Component>& driver = drivers[playerId];
    if (driver) {
        driver->SetEnabled(true);
    } else {
        driver = ship->GetNode()->Add(DriverOf(GameData::Mode));
    }
}

void PVPMgr::StopDriver(int64_t playerId) {
    // Without this, a player who returns during the countdown would still be given a driver when
    // it ends.
    StopTask(WaitOf(playerId));
    const auto found = drivers.find(playerId);
    if (found != drivers.end() && found->second) {
        found->second->SetEnabled(false);
    }
}

void PVPMgr::RemoveDrivers() {
    for (const auto& [id, driver] : std::exchange(drivers, {})) {
        if (driver) {
            driver->SetEnabled(false);
            driver->RemoveFromNode();
        }
    }
}
