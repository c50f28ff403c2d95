#include "ui/menu/root/Unlocks.h"

#include "data/GameData.h"
#include "platform/plugin/MorvanePlugin.h"

#include <algorithm>

namespace {
constexpr int TrainingDone = 4;
constexpr int SignDays = 7;
} // namespace

Row<Config::unlock_sys> Unlocks::Thresholds() {
    return CfgMgr::Settings<Config::unlock_sys>();
}

int Unlocks::ArenaLevel() {
    return GameData::GetArenaLvByScore(GameData::MyPlayerInfo->bestScore);
}

bool Unlocks::HasFinishedTraining() {
    return GameData::MyPlayerInfo->tranningProgress >= TrainingDone;
}

bool Unlocks::HasIdledFor(int profitLevel) {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    const int needed = Entry(CfgMgr::Settings<Config::on_hook_config>()->profit_lvs(), profitLevel);
    return player.fightTimes >= Thresholds()->adventure() &&
           (DateTime::Now() - player.limitHookTime).TotalSeconds() >= needed;
}

// Its days count from 1, those of the time-limited one from 0.
bool Unlocks::CanReceiveNewSign() {
    return GameData::NewSignIndex <= SignDays && GameData::NewSignNextTime <= DateTime::Now();
}

bool Unlocks::CanReceiveTimeLimitSign() {
    return GameData::TimeLimitSignIndex >= 0 && GameData::TimeLimitSignIndex < SignDays &&
           GameData::TimeLimitSignNextTime <= DateTime::Now();
}

bool Unlocks::CanReceiveNewPlayerScore() {
    if (GameData::NewPlayerScoreReceiveIndex < 0 || GameData::NewPlayerScoreEndTime <= DateTime::Now()) {
        return false;
    }
    const auto next = CfgMgr::GetRecordById<Config::new_player_score>(GameData::NewPlayerScoreReceiveIndex + 1);
    return next && GameData::MyPlayerInfo->bestScore >= next->need_score();
}

bool Unlocks::HasUnseenNotice() {
    return std::ranges::any_of(MorvanePlugin::Instance()->GameNotices, [](const Nerio::NoticeInfo& notice) {
        return std::ranges::none_of(GameData::SavedNotices,
                                    [&](const auto& seen) { return std::ranges::count(seen, notice.msg_id) > 0; });
    });
}
