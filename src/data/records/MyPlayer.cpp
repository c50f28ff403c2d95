/*
 * Turns the player message into a fresh record, field by field. Most values are copied as they
 * are, some of them under another name. Times go through `SecondsAgo` when they lie in the past
 * and through `SecondsFromNow` when they are still to come, so the record holds points in time
 * that need no counting down. The open crew slots arrive as text and are read by a helper, and the
 * number of ad gems depends on the build's ad support as well as on the message.
 */
#include "data/records/MyPlayer.h"

#include "data/GameConfig.h"
#include "data/ServerValues.h"

#include <algorithm>

namespace {

// Reads the open slots of the three crew groups from their text. An empty text stands for the
// starting slots, 2, 1 and 1.
std::array<int, 3> OpenCrewSlots(const std::string& record) {
    if (record.empty()) {
        return {2, 1, 1};
    }
    const std::vector<int> counts = ParseNumbersOrZero(record);
    // The braces set all three to 0, so a group that the text leaves out has no open slot: counts
    // of 3 and 2 give 3, 2 and 0.
    std::array<int, 3> slots{};
    // Takes no more than three counts, as a fourth would be written past the end of the array.
    std::copy_n(counts.begin(), std::min(counts.size(), slots.size()), slots.begin());
    return slots;
}

} // namespace

Shared<MyPlayer> MyPlayer::ParseFrom(const Msg::Player& message) {
    const auto record = MakeShared<MyPlayer>();
    record->id = message.id();
    record->name = message.name();
    record->region = message.region();
    record->lv = message.lv();
    record->exp = message.exp();
    record->score = message.score();
    record->bestScore = message.bestscore();
    record->renameTimes = message.renametimes();
    record->guide = message.guide();
    record->nowShip = message.nowship();
    record->nowCaptain = message.nowcaptain();
    record->isNewUpgrade = message.isnewupgrade();
    record->isLvUp = message.islvup();
    // The message calls this the escort mode.
    record->isNewBattle = message.isnewescortmode();
    // Filled from the message's count of new fights.
    record->tranningProgress = message.newfightcnt();
    record->nextRateWinCnt = message.nextratewincnt();
    record->gold = message.gold();
    record->gem = message.gem();
    record->crystal = message.crystal();
    record->rmbToken = message.rmbtoken();
    record->crewToken = message.crewtoken();
    record->seasonToken = message.seasontoken();
    record->shipPartsToken = message.shippartstoken();
    record->captainPartsToken = message.captainpartstoken();
    record->skinToken = message.skintoken();
    record->fightTimes = message.fighttimes();
    record->winTimes = message.wintimes();
    record->mvpTimes = message.mvptimes();
    record->killCount = message.killcount();
    record->onceKill = message.oncekill();
    record->donateCnt = message.donatecnt();
    record->clanTag = message.clantag();
    record->clanName = message.clanname();
    record->clanIcon = message.icon();
    record->clanJob = message.clanjob();
    record->clanToken = message.clantoken();
    record->clanLv = message.clanlv();
    record->joinClanTimes = message.joinclantimes();
    record->lastRequest = SecondsAgo(message.lastrequest());
    // A remaining wait becomes the moment at which it ends. A wrong choice between the two helpers
    // would put the time on the other side of now.
    record->CanDonate = SecondsFromNow(message.donatecd());
    record->clanActiveTime = SecondsFromNow(message.clanactivecd());
    record->hasClanSign = message.hasclansign();
    record->contributionTimes = message.remainingcontributiontimes();
    record->todayDonateClanToken = message.todaydonateclantoken();
    record->clanRefreshTime = SecondsFromNow(message.clannextrefreshtime());
    record->canReceiveWage = message.canreceivewage();
    record->clanBossNextRefreshTime = SecondsFromNow(message.nextbossrefresh());
    // Despite its name, the field then holds an end time, not a length of time.
    record->clanBossRemainingTime = SecondsFromNow(message.curbossremainingtime());
    record->crewOpenState = OpenCrewSlots(message.crewopenstate());
    record->crewFreeTime4Gem = SecondsFromNow(message.crewgemfreeremainingtime());
    record->crewFreeTime4Gold = SecondsFromNow(message.crewgoldfreeremainingtime());
    record->crewGoldRecruitTimes = message.crewgoldrecruittimes();
    record->crewGemRecruitTimes = message.crewgemrecruittimes();
    record->lastDaily = SecondsAgo(message.lastdaily());
    record->lastTask = SecondsAgo(message.lasttask());
    record->giftProcess = message.freeprocess();
    record->giftRefreshTime = SecondsFromNow(message.giftrefreshtime());
    record->leagueState = message.leaguestate();
    record->leagueEnd = SecondsFromNow(message.seasonend());
    record->seasonEndTime = SecondsFromNow(message.seasonendtime());
    record->vipRewardNum = message.viprewardnum();
    record->signRemainingTimes = message.signremainingtimes();
    record->signIndex = message.signindex();
    record->nextFreeSignTime = SecondsFromNow(message.nextfreesigntime());
    // Without ad support the count is 0 whatever the message says, so that code which looks only
    // at this count finds no ad gems left.
    record->adGemRemainingTimes = GameConfig::IsSupportAd ? message.adgemremainingtimes() : 0;
    record->onlineHookTime = SecondsAgo(message.onlinehooktime());
    record->limitHookTime = SecondsAgo(message.limithooktime());
    record->isHoliday = message.isholiday();
    return record;
}
