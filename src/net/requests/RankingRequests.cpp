/*
 * Fetches the weekly, total, PR and league rankings and collects the weekly and league rewards.
 * Most of a ranking goes straight back to the caller; what stays in GameData is the friend list,
 * the weekly rewards, the weekly refresh time and the remaining stock of the season shop, which
 * arrives with the total ranking. Rewards are added to Me() or through Rewards as their answers
 * come in.
 */
#include "net/MainClient.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Rewards.h"
#include "data/ServerValues.h"
#include "net/Hotfix.h"
#include "net/requests/Merging.h"

namespace {

/// An empty record means that nothing has been bought.
void MergeSeasonShop(const std::string& remaining) {
    // The loop below appends, so it counts on an empty text giving an empty list here. With rows
    // whose max_num is 5, 1 and 2, an empty text leaves the state 5, 1, 2, in table order.
    GameData::SeasonShopState = ParseNumbersOrZero(remaining);
    if (remaining.empty()) {
        const auto items = CfgMgr::GetTable<Config::season_shop>();
        for (const auto& item : items->records()) {
            GameData::SeasonShopState.push_back(item.max_num());
        }
    }
}

} // namespace

Task<Msg::WeeklyRankMembersA> MainClient::WeeklyRankMembers() {
    PATCH_POINT(MainClient::WeeklyRankMembers);
    auto answer = co_await DoRequestEasy(Msg::WeeklyRankMembersR());
    GameData::WeeklyRankRefreshTime = SecondsFromNow(answer.refreshtime());
    co_return answer;
}

Task<Msg::WeeklyRankClansA> MainClient::WeeklyRankClans(bool isSeason) {
    PATCH_POINT(MainClient::WeeklyRankClans, isSeason);
    Msg::WeeklyRankClansR request;
    request.set_isseason(isSeason);
    co_return co_await DoRequestEasy(request);
}

Task<Msg::TotalRankMembersA> MainClient::TotalRankMembers(bool isFriend) {
    PATCH_POINT(MainClient::TotalRankMembers, isFriend);
    Msg::TotalRankMembersR request;
    request.set_isfriend(isFriend);
    auto answer = co_await DoRequestEasy(request);
    // The shared list is for friends, so the general ranking must not overwrite it and is just
    // returned. The shop stock below is merged in both cases.
    if (isFriend) {
        Refill(GameData::FriendRankList, answer.players());
    }
    MergeSeasonShop(answer.shopremainingnum());
    co_return answer;
}

Task<Msg::PrRankMembersA> MainClient::PrRankMembers(int quality, bool isFriend) {
    PATCH_POINT(MainClient::PrRankMembers, quality, isFriend);
    Msg::PrRankMembersR request;
    request.set_quality(quality);
    request.set_isfriend(isFriend);
    co_return co_await DoRequestEasy(request);
}

Task<Msg::WeekRankRewardA> MainClient::GetWeekRankReward() {
    PATCH_POINT(MainClient::GetWeekRankReward);
    auto answer = co_await DoRequestEasy(Msg::WeekRankRewardR());
    Refill(GameData::WeeklyRankRewards, answer.weekrankrewards());
    // The gems come as one amount for each reward of the list, not as a field of the answer, so the balance table
    // cannot say them.
    for (const Msg::WeekRankReward& reward : answer.weekrankrewards()) {
        // Rewards of 10 and 5 gems raise the balance by 15 in two steps; an empty list adds
        // nothing. Each answer is added anew, so merging the same one twice would count its gems
        // twice.
        Increase(Me().gem, reward.gem());
    }
    // WeeklyRankMembers sets the same time from its own answer, so the later of the two answers
    // stands.
    GameData::WeeklyRankRefreshTime = SecondsFromNow(answer.weekrankend());
    co_return answer;
}

Task<Msg::LeagueMembersA> MainClient::GetLeagueMembers() {
    PATCH_POINT(MainClient::GetLeagueMembers);
    co_return co_await DoRequestEasy(Msg::LeagueMembersR());
}

Task<Msg::PickLeagueChestA::Rlt> MainClient::PickLeagueChest() {
    PATCH_POINT(MainClient::PickLeagueChest);
    const auto answer = co_await DoRequestEasy(Msg::PickLeagueChestR());
    // Success and Err_NotExist both reset the state to 0, since after either there is no chest
    // left to pick. The content and the new season end come with Success alone, and other results
    // leave the player's league data as it was.
    if (answer.rlt() == Msg::PickLeagueChestA::Success) {
        Rewards::AddChestContent(answer.pices(), answer.gold(), answer.rewardgem());
        Me().leagueEnd = SecondsFromNow(answer.seasonend());
        Me().leagueState = 0;
    } else if (answer.rlt() == Msg::PickLeagueChestA::Err_NotExist) {
        Me().leagueState = 0;
    }
    co_return answer.rlt();
}
