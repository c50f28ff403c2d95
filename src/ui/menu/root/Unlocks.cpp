/*
 * Answers what the player has reached or may collect, by comparing GameData with the configured
 * thresholds. It keeps no state of its own, so each answer holds only for the moment of the call.
 */
#include "ui/menu/root/Unlocks.h"

#include "data/GameData.h"
#include "data/LanguagesTool.h"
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

std::string Unlocks::LeagueName(int arenaLevel) {
    return LanguagesTool::ConvertKey(fmt::format("league_lv{}", arenaLevel));
}

std::string Unlocks::LevelText(int playerLevel) {
    return LanguagesTool::ConvertKey("lv") + std::to_string(playerLevel);
}

// Two conditions must hold: enough battles fought to open the adventure, and at least the
// configured number of seconds since limitHookTime.
bool Unlocks::HasIdledFor(int profitLevel) {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    const int needed = Entry(CfgMgr::Settings<Config::on_hook_config>()->profit_lvs(), profitLevel);
    return player.fightTimes >= Thresholds()->adventure() &&
           (DateTime::Now() - player.limitHookTime).TotalSeconds() >= needed;
}

// Its days count from 1, those of the time-limited one from 0.
bool Unlocks::CanReceiveNewSign() {
    // An index of 8 or more means that all seven days are done; until then the next sign must also
    // be due.
    return GameData::NewSignIndex <= SignDays && GameData::NewSignNextTime <= DateTime::Now();
}

bool Unlocks::CanReceiveTimeLimitSign() {
    // Counting from 0, the valid days are 0 to 6, and a negative index gives nothing.
    return GameData::TimeLimitSignIndex >= 0 && GameData::TimeLimitSignIndex < SignDays &&
           GameData::TimeLimitSignNextTime <= DateTime::Now();
}

bool Unlocks::CanReceiveNewPlayerScore() {
    if (GameData::NewPlayerScoreReceiveIndex < 0 || GameData::NewPlayerScoreEndTime <= DateTime::Now()) {
        return false;
    }
    // The next reward is the row after the received index: index 2 looks up row 3. Past the last
    // row there is no record, and the answer is false.
    const auto next = CfgMgr::GetRecordById<Config::new_player_score>(GameData::NewPlayerScoreReceiveIndex + 1);
    return next && GameData::MyPlayerInfo->bestScore >= next->need_score();
}

// A notice counts as seen if its id stands in at least one of the saved lists.
bool Unlocks::HasUnseenNotice() {
    return std::ranges::any_of(MorvanePlugin::Instance()->GameNotices, [](const Nerio::NoticeInfo& notice) {
        return std::ranges::none_of(GameData::SavedNotices,
                                    [&](const auto& seen) { return std::ranges::count(seen, notice.msg_id) > 0; });
    });
}

// The arena kind gives a level rather than a tally, the ship kind counts only ships with Builded
// set, and an unlisted kind gives 0.
int Unlocks::AchievementCount(Msg::AchType kind) {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    switch (kind) {
    case Msg::AT_Donate:
        return player.donateCnt;
    case Msg::AT_Arena:
        return ArenaLevel();
    case Msg::AT_ShipCnt:
        return static_cast<int>(
            std::ranges::count_if(GameData::AllShips, [](const auto& ship) { return ship.second->Builded; }));
    case Msg::AT_WinTimes:
        return player.winTimes;
    case Msg::AT_KillCnt:
        return player.killCount;
    case Msg::AT_MVPCnt:
        return player.mvpTimes;
    case Msg::AT_Team:
        return player.joinClanTimes;
    default:
        return 0;
    }
}

bool Unlocks::HasEarnedNextStar(const Msg::Achievement& achievement) {
    const auto row = CfgMgr::GetRecordById<Config::achievement>(achievement.achid());
    // The size check must come first, as it keeps star + 1 within the list. With four conditions,
    // star 2 is measured against entry 3, the last, and star 3 has nothing left to earn.
    return row && achievement.star() < row->condition_size() - 1 &&
           AchievementCount(achievement.achid()) >= Entry(row->condition(), achievement.star() + 1);
}
