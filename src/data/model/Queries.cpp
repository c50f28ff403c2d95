/*
 * Answers questions about the player's state from the fields that GameData holds and the config
 * tables: arena level, waiting rewards, event matches, chests, clan members and remaining times.
 * Answers are worked out on each call and not cached, so they follow those fields as they change.
 * The one method that writes is the task progress update, which changes the task and then tells
 * the main scene.
 */
#include "data/GameData.h"

#include "config/CfgMgr.h"
#include "data/Presence.h"
#include "data/ServerValues.h"
#include "engine/core/maths/Math.h"
#include "engine/core/strings/Format.h"
#include "rules/ChapterRewards.h"
#include "rules/Fleet.h"

#include <algorithm>

namespace {

constexpr int SecondsPerDay = 86'400;

/// An event match further ahead than this is not announced.
constexpr int FurthestMatchSeconds = 999'999;

/// A chapter without a row of rewards counts as the final mode; a finished chapter has reached all of its rewards.
bool ChapterRewardWaits(int chapter, int received) {
    const bool isFinalMode = !CfgMgr::GetRecordById<Config::pve_reward>(chapter);
    const int rewarding = isFinalMode ? ChapterRewards::FinalChapter : chapter;
    const std::optional<ChapterRewards::LevelReward> next = ChapterRewards::At(CfgMgr::All(), rewarding, received);
    if (!next) {
        return false;
    }
    // Chapters below the player's current index are finished, so a reward left there is due. For
    // the current chapter, and in the final mode, the best sub index must reach the next reward's
    // level: a best of 7 collects level 5 but not level 10.
    const bool finished = !isFinalMode && chapter < GameData::PveInfo->pveindex();
    return finished || GameData::PveInfo->bestsubindex() >= next->Level;
}

} // namespace

int GameData::GetArenaLvByScore(int score) {
    return Rules::ArenaOfScore(CfgMgr::All(), score);
}

int GameData::MyArenaLv() {
    return MyPlayerInfo ? GetArenaLvByScore(MyPlayerInfo->score) : 1;
}

bool GameData::IsMe(int64_t playerId) {
    return MyPlayerInfo && MyPlayerInfo->id == playerId;
}

int GameData::GetAchiProgress() {
    const auto table = CfgMgr::GetTable<Config::achievement>();
    // The first achievement stands for all of them: its condition count less one is taken as the
    // stars each can give. With 10 achievements of 4 conditions, 30 stars are possible, and 12
    // earned give 12 * 100 / 30 = 40 percent.
    const int possible =
        table->records().empty() ? 0 : table->records_size() * (table->records(0).condition_size() - 1);
    float stars = 0;
    for (const auto& [kind, achievement] : Achs) {
        stars += static_cast<float>(achievement->star());
    }
    return possible > 0 ? ToInt(stars * 100 / static_cast<float>(possible)) : 0;
}

int GameData::GetNowTimeSpanSec(DateTime time) {
    // Rounds up, so 0.2 seconds left still reads as 1, and a moment already past gives 0 rather
    // than a negative wait.
    return std::max(0, CeilToInt((time - DateTime::Now()).TotalSeconds()));
}

std::string GameData::GetRemainingTime(int second) {
    // 90,061 seconds become 1 day and a clock for the remaining 3,661; below 86,400 the day part
    // is left out.
    const std::string clock = FormatHoursMinutesSeconds(second % SecondsPerDay);
    return second < SecondsPerDay ? clock : std::to_string(second / SecondsPerDay) + "天 " + clock;
}

int64_t GameData::GetNowTimeStamp() {
    return (DateTime::Now() - SubTime).TotalMilliseconds();
}

int GameData::GetAskForRemaining() {
    const int cooldown = CfgMgr::Settings<Config::donate>()->request_cd();
    return GetNowTimeSpanSec(MyPlayerInfo->lastRequest + Duration::FromSeconds(cooldown));
}

Shared<MyActiveMatchInfo> GameData::GetNeerActiveMatch() {
    const DateTime now = DateTime::Now();
    Shared<MyActiveMatchInfo> nearest;
    int shortestWait = FurthestMatchSeconds;
    for (const auto& match : ActiveMatchList) {
        // A running match wins at once, in list order, even if an upcoming one was noted before.
        if (match->curEndTime > now) {
            return match;
        }
        const int wait = GetNowTimeSpanSec(match->nextBeginTime);
        // The wait is 0 for a start already past, so the settlement must also still lie ahead. The
        // strict comparison keeps the first of two equal waits and rules out waits of 999,999
        // seconds or more.
        if (match->settlementTime > now && wait < shortestWait) {
            nearest = match;
            shortestWait = wait;
        }
    }
    return nearest;
}

bool GameData::CheckPveCanReveice() {
    if (!PveInfo) {
        return false;
    }
    if (PveInfo->hasfmrankreward() || PveInfo->hasfmbesterreward()) {
        return true;
    }
    for (int chapter = 1; chapter <= PveInfo->pveindex() && HasEntry(PveRewardReceiveIndex, chapter); ++chapter) {
        if (ChapterRewardWaits(chapter, PveRewardReceiveIndex[chapter - 1])) {
            return true;
        }
    }
    return false;
}

bool GameData::TopUpCanReceive() {
    const auto tiers = CfgMgr::GetTable<Config::top_up>();
    for (int tier = 0; tier < std::ssize(TopUpHasReceivedState) && tier < tiers->records_size(); ++tier) {
        if (!TopUpHasReceivedState[tier] && TopUpHasChargeToken >= tiers->records(tier).token()) {
            return true;
        }
    }
    return false;
}

int GameData::GetWaitOpenChest() {
    for (const auto& [slot, chest] : BattleChests) {
        if (chest->State == MyChest::Queued) {
            return chest->Idx;
        }
    }
    return -1;
}

bool GameData::CanBuyIosSp() {
    return std::ranges::count(IosSpState, true) > 0;
}

bool GameData::CanBuyAndroidSp() {
    return std::ranges::count(AndroidSpState, true) > 0;
}

Shared<Msg::ClanData> GameData::OwnClanData() {
    const bool inClan = MyPlayerInfo && !MyPlayerInfo->clanTag.empty();
    return inClan && TempClan && TempClan->tag() == MyPlayerInfo->clanTag ? TempClan : nullptr;
}

Shared<Msg::Player4Clan> GameData::GetClanMemberById(int64_t id) {
    if (TempClan) {
        for (Msg::Player4Clan& member : *TempClan->mutable_members()) {
            if (member.id() == id) {
                // Points at the member inside the clan message rather than at a copy, so a change
                // made through it changes TempClan.
                return {TempClan, &member};
            }
        }
    }
    return nullptr;
}

std::string GameData::GetFalgName(std::string_view region) {
    const auto country = CfgMgr::GetRecordByAbbr<Config::country>(region);
    return country ? country->flag() : "NAN";
}

std::string GameData::GetCheckedUrl(std::string_view url) {
    const size_t colon = url.find(':');
    if (!NeedChangHttps || colon == std::string_view::npos) {
        return std::string(url);
    }
    return "https" + std::string(url.substr(colon));
}

void GameData::UpdateTaskProgress(int taskId, int times) {
    if (const auto task = MyTaskList.ValueOr(taskId)) {
        task->set_process(Increased(task->process(), times));
    }
    // Raised after the progress is set, so listeners read the new value, and also when the task id
    // is unknown.
    if (Presence::MainScene.Active()) {
        Presence::MainScene.RefreshTask.Raise();
    }
}
