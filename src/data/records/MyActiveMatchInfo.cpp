/*
 * Builds the record of an event match from the server's message and tells whether a reward can be
 * collected. Times arrive as seconds from now and become fixed moments, so a message should be
 * parsed on arrival.
 */
#include "data/records/MyActiveMatchInfo.h"

#include "config/CfgMgr.h"
#include "data/ServerValues.h"

#include <algorithm>

Shared<MyActiveMatchInfo> MyActiveMatchInfo::ParseFrom(const Msg::ActiveMatchInfo& message) {
    const auto record = MakeShared<MyActiveMatchInfo>();
    record->matchId = message.matchid();
    record->type = message.type();
    record->param = message.param();
    record->nextBeginTime = SecondsFromNow(message.nextbegintime());
    record->curEndTime = SecondsFromNow(message.curendtime());
    record->settlementTime = SecondsFromNow(message.settlementtime());
    record->selfRank = message.selfrank();
    record->selfPoint = message.selfpoint();
    record->shipIds = ParseNumbers(message.shipids());
    record->captainIds = ParseNumbers(message.captainids());
    record->taskList = {message.tasklist().begin(), message.tasklist().end()};
    return record;
}

bool MyActiveMatchInfo::RewardCanReceive() const {
    if (settlementTime < DateTime::Now()) {
        return false;
    }
    const auto rewards = CfgMgr::GetTable<Config::active_match>();
    // Only the last row's ranking is compared: with 100 there, rank 80 passes, while rank 101
    // needs a task whose progress has reached its condition.
    if (!rewards->records().empty() && rewards->records().rbegin()->rewards_ranking() >= selfRank) {
        return true;
    }
    return std::ranges::any_of(taskList, [](const auto& task) { return task.progress() >= task.condition(); });
}
