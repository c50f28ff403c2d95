#pragma once

#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "protocol/msg.pb.h"

#include <array>
#include <cstdint>
#include <string>

/// The player's own record. Answers replace it whole, and change single fields in between.
struct MyPlayer {
    static Shared<MyPlayer> ParseFrom(const Msg::Player& message);

    int64_t id = 0;
    std::string name;
    std::string region; ///< The avatar's address, after the border's name and "::" if there is one.
    int lv = 0;
    int exp = 0;
    int score = 0; ///< Trophies.
    int bestScore = 0;
    int renameTimes = 0;
    int guide = 0;
    int nowShip = 0;
    int nowCaptain = 0;
    bool isNewUpgrade = false;
    int isLvUp = 0;
    bool isNewBattle = false;
    int tranningProgress = 0;
    int nextRateWinCnt = 0; ///< Wins until the next prompt to rate the game.

    int64_t gold = 0;
    int gem = 0;
    int crystal = 0;
    int64_t rmbToken = 0; ///< Bought with real money.
    int crewToken = 0;
    int seasonToken = 0;
    int shipPartsToken = 0;
    int captainPartsToken = 0;
    int skinToken = 0;

    int fightTimes = 0;
    int winTimes = 0;
    int mvpTimes = 0;
    int killCount = 0;
    int onceKill = 0;
    int donateCnt = 0;

    std::string clanTag; ///< Empty while the player is in no clan; the other clan fields may then be stale.
    std::string clanName;
    int clanIcon = 0;
    Msg::ClanJob clanJob = Msg::None;
    int clanToken = 0;
    int clanLv = 0;
    int joinClanTimes = 0;
    DateTime lastRequest; ///< When the player last asked for a donation.
    DateTime CanDonate;
    DateTime clanActiveTime; ///< A new member can sign in from then on.
    bool hasClanSign = false;
    int contributionTimes = 0; ///< Still allowed today.
    int todayDonateClanToken = 0;
    DateTime clanRefreshTime;
    int canReceiveWage = 0;
    DateTime clanBossNextRefreshTime;
    DateTime clanBossRemainingTime; ///< When the current boss ends.

    std::array<int, 3> crewOpenState{}; ///< Open slots in each colour group.
    DateTime crewFreeTime4Gem;
    DateTime crewFreeTime4Gold;
    int crewGoldRecruitTimes = 0;
    int crewGemRecruitTimes = 0;

    DateTime lastDaily;
    DateTime lastTask;
    int giftProcess = 0;
    DateTime giftRefreshTime;
    int leagueState = 0;
    DateTime leagueEnd;
    DateTime seasonEndTime;
    int vipRewardNum = 0;
    int signRemainingTimes = 0;
    int signIndex = 0;
    DateTime nextFreeSignTime;
    int adGemRemainingTimes = 0;
    DateTime onlineHookTime;
    DateTime limitHookTime;
    bool isHoliday = false;
};
