/*
 * Finds, joins, manages and leaves clans, and keeps several copies of clan data in agreement.
 * GameData::Clans lists short summaries, TempClan holds the last clan fetched in full, and MyClan
 * is the summary of the player's own. MergeClan brings a full fetch into all three, while
 * GuildRename and IGetPlayer4Clan patch single values. Joining and leaving go through ClanUpdates,
 * followed by fetches of rooms and chat. Most management calls only return the server's result and
 * leave the local copies alone.
 */
#include "net/MainClient.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "data/account/AttributionMgr.h"
#include "engine/core/Log.h"
#include "net/ClanUpdates.h"
#include "net/Hotfix.h"
#include "net/requests/BalanceTable.h"
#include "net/requests/Merging.h"
#include "protocol/MessageValues.h"
#include "rules/ClanCap.h"

#include <algorithm>

namespace {

// Reduces a full clan to its list entry. The member count is taken from the length of the member
// list, so the summary agrees with the members actually sent.
void Summarise(const Msg::ClanData& clan, Msg::ShortClanData& summary) {
    ClanUpdates::CopySettings(clan, summary);
    summary.set_tag(clan.tag());
    summary.set_membernum(clan.members_size());
}

// Spreads one full clan over the local copies. An answer without clan data changes none of them.
void MergeClan(const Msg::ClanInfoA& answer) {
    if (!answer.has_clandata()) {
        return;
    }
    const Msg::ClanData& clan = answer.clandata();
    // The clan need not be in the list, for example when it was opened by its tag. If it is, the
    // entry is updated in place and keeps its position.
    const auto listed = std::ranges::find(GameData::Clans, clan.tag(), &Msg::ShortClanData::tag);
    if (listed != GameData::Clans.end()) {
        Summarise(clan, **listed);
    }
    // Replaced for any clan, the player's own or not, so code that reads TempClan has to check
    // whose it is.
    GameData::TempClan = Share(clan);
    if (GameData::OwnClanData()) {
        // Prices and wage rules go by the clan's level, which the player's record repeats.
        Me().clanLv = clan.lv();
        // Created on first use, as the player can have clan data before any summary exists.
        if (!GameData::MyClan) {
            GameData::MyClan = MakeShared<Msg::ShortClanData>();
        }
        Summarise(clan, *GameData::MyClan);
    }
}

// Called by LeaveClanDo and NewClanData after their fetches, so the tab is selected once the
// requests have completed. The clan check is raised before the selection.
void ShowClanTab() {
    Presence::Chat.CheckHasClan.Raise();
    Presence::Chat.ChangeSelectBtn.Raise(Presence::ChatRecord::ClanTab);
}

} // namespace

// The tag is taken by value, as the string parameters in this file are: a coroutine that kept a
// reference could outlive the caller's string.
Task<Msg::ClanInfoA> MainClient::ClanData(std::string clanTag) {
    PATCH_POINT(MainClient::ClanData, clanTag);
    Msg::ClanInfoR request;
    request.set_clantag(clanTag);
    auto answer = co_await DoRequest(request, MergeClan);
    // Asked after MergeClan has stored the answer. Packs are fetched only when the player has clan
    // data, and the caller waits for that second request too.
    if (answer.has_clandata() && GameData::OwnClanData()) {
        co_await GetClanPackList();
    }
    co_return answer;
}

Task<> MainClient::SearchClan(std::string name, int minMemberNum, int maxMemberNum, int minScore, bool recommend) {
    PATCH_POINT(MainClient::SearchClan, name, minMemberNum, maxMemberNum, minScore, recommend);
    Msg::SearchClanR request;
    request.set_clanname(name);
    request.set_minclanmembernum(minMemberNum);
    request.set_maxclanmembernum(maxMemberNum);
    request.set_minclanscore(minScore);
    request.set_isrecommend(recommend);
    const auto merge = [](const Msg::SearchClanA& answer) {
        Refill(GameData::Clans, answer.clans());
        // Fullest clans come first. Clans of equal size keep the server's order: sizes 30, 45, 30
        // become 45, 30, 30, with the two 30s as they were sent.
        std::ranges::stable_sort(GameData::Clans, std::greater(), &Msg::ShortClanData::membernum);
    };
    co_await DoRequest(request, merge);
}

Task<> MainClient::TopClan() {
    PATCH_POINT(MainClient::TopClan);
    const auto merge = [](const Msg::TopClanListA&) { GameData::Clans.clear(); };
    co_await DoRequest(Msg::TopClanListR(), merge);
}

Task<> MainClient::IGetPlayer4Clan(int64_t id) {
    PATCH_POINT(MainClient::IGetPlayer4Clan, id);
    Msg::GetPlayer4ClanR request;
    request.set_playerid(id);
    const auto answer = co_await DoRequestEasy(request);
    // The full clan gets the new member's data, provided the clan is loaded and the answer holds a
    // player.
    if (const auto clan = GameData::OwnClanData(); clan && answer.has_player()) {
        *clan->add_members() = answer.player();
    }
    if (GameData::MyClan) {
        // MyClan keeps its own member count, which does not follow the member list, so it is
        // raised separately. ClanCap applies the configured rules to the new count.
        GameData::MyClan->set_membernum(ClanCap::AfterJoining(CfgMgr::All(), GameData::MyClan->membernum()));
    }
    // Last, so the lists are redrawn from the updated data.
    ClanUpdates::RefreshMemberLists();
}

Task<> MainClient::GetClanApplyList(std::string clanTag) {
    PATCH_POINT(MainClient::GetClanApplyList, clanTag);
    Msg::ClanApplyListR request;
    request.set_clantag(clanTag);
    const auto answer = co_await DoRequestEasy(request);
    Refill(GameData::ApplyJoinPlayers, answer.applyplayers());
}

Task<> MainClient::GetClanInviteList() {
    PATCH_POINT(MainClient::GetClanInviteList);
    Msg::ClanInviteListR request;
    // Uses the tag in the player's record, where GetClanApplyList takes it from the caller.
    request.set_clantag(Me().clanTag);
    const auto answer = co_await DoRequestEasy(request);
    Refill(GameData::InvitePlayers, answer.applyplayers());
}

Task<Msg::CreateClanA::Rlt> MainClient::CreateClan(std::string name, std::string region, std::string description,
                                                   int condition, int requireScore, int icon) {
    PATCH_POINT(MainClient::CreateClan, name, region, description, condition, requireScore, icon);
    Msg::CreateClanR request;
    request.set_name(name);
    request.set_region(region);
    request.set_description(description);
    request.set_condition(condition);
    // The field holds an index, not a score, so requireScore has to be a position in the list of
    // choices; EidtClan sends it the same way.
    request.set_requirescoreidx(requireScore);
    request.set_icon(icon);
    const auto merge = [](const Msg::CreateClanA& answer) {
        if (answer.rlt() == Msg::CreateClanA::Success && answer.has_player()) {
            // The whole player record is replaced, not patched, so references into the old one
            // must not be kept across this call. The events below come after it and meet the new
            // record.
            GameData::MyPlayerInfo = MyPlayer::ParseFrom(answer.player());
            AttributionMgr::SendEvent(AttributionMgr::JoinGuild);
            Presence::Menu.CheckAchiDot.Raise();
        }
    };
    const auto answer = co_await DoRequest(request, merge);
    co_return answer.rlt();
}

Task<Msg::ApplyJoinClanA::Rlt> MainClient::ApplyJoinClan(std::string tag) {
    PATCH_POINT(MainClient::ApplyJoinClan, tag);
    Msg::ApplyJoinClanR request;
    request.set_clantag(tag);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

Task<Msg::QuickJoinClanA::Rlt> MainClient::QuickJoinClan() {
    PATCH_POINT(MainClient::QuickJoinClan);
    const auto answer = co_await DoRequestEasy(Msg::QuickJoinClanR());
    if (answer.rlt() == Msg::QuickJoinClanA::Success) {
        // Membership is recorded before the activity is fetched, so those requests run with the
        // player already in the clan. The caller gets the result only after they finish.
        ClanUpdates::Joined(answer.clandata().tag(), answer.clandata().name(), answer.clandata().icon());
        co_await FetchClanActivity();
        Presence::Menu.CheckAchiDot.Raise();
    }
    co_return answer.rlt();
}

Task<Msg::DealClanInviteA::Rlt> MainClient::DealClanInvite(std::string tag, bool accept) {
    PATCH_POINT(MainClient::DealClanInvite, tag, accept);
    Msg::DealClanInviteR request;
    request.set_clantag(tag);
    request.set_accept(accept);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

Task<Msg::LeaveClanA::Rlt> MainClient::LeaveClan() {
    PATCH_POINT(MainClient::LeaveClan);
    const auto merge = [](const Msg::LeaveClanA& answer) {
        if (answer.rlt() == Msg::LeaveClanA::Success) {
            // Local clan data is cleared on Success alone. A refusal is logged by name and the
            // player stays a member here.
            ClanUpdates::Left();
        } else {
            Log::Info("退出公会错误{}", ResultName(answer.rlt()));
        }
    };
    const auto answer = co_await DoRequest(Msg::LeaveClanR(), merge);
    co_return answer.rlt();
}

// Fetches the match rooms and then the chat, one after the other, with the count of new messages
// loaded in between.
Task<> MainClient::FetchClanActivity() {
    PATCH_POINT(MainClient::FetchClanActivity);
    co_await SearchClanMatchRoom();
    GameData::LoadNewGuildMessageNum();
    co_await ClanChatRecords();
}

Task<> MainClient::LeaveClanDo() {
    PATCH_POINT(MainClient::LeaveClanDo);
    // A player without a clan sees invitations, so they are fetched before the tab is shown.
    co_await GetInvitedList();
    ShowClanTab();
}

Task<> MainClient::NewClanData() {
    PATCH_POINT(MainClient::NewClanData);
    co_await FetchClanActivity();
    ShowClanTab();
}

// The parameters are not in CreateClan's order: the description follows the condition and score
// here, but precedes them there.
Task<Msg::EditClanA::Rlt> MainClient::EidtClan(std::string name, std::string region, int condition, int requireScore,
                                               std::string description, int icon) {
    PATCH_POINT(MainClient::EidtClan, name, region, condition, requireScore, description, icon);
    Msg::EditClanR request;
    request.set_name(name);
    request.set_region(region);
    request.set_condition(condition);
    request.set_requirescoreidx(requireScore);
    request.set_description(description);
    request.set_icon(icon);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

Task<Msg::RenameGuildA::Rlt> MainClient::GuildRename(std::string name, std::string tag) {
    PATCH_POINT(MainClient::GuildRename, name, tag);
    Msg::RenameGuildR request;
    request.set_tag(tag);
    request.set_name(name);
    // The name and tag are captured by copy, so the merge function does not depend on the
    // parameters it outlives or not.
    const auto merge = [name, tag](const Msg::RenameGuildA& answer) {
        if (answer.rlt() != Msg::RenameGuildA::Success) {
            return;
        }
        Me().clanName = name;
        MergeBalances(answer);
        if (GameData::MyClan) {
            GameData::MyClan->set_name(name);
        }
        // The clan page draws the clan from its last fetch, which would go on showing the old name.
        if (GameData::TempClan && GameData::TempClan->tag() == tag) {
            GameData::TempClan->set_name(name);
        }
    };
    const auto answer = co_await DoRequest(request, merge);
    co_return answer.rlt();
}

Task<Msg::ClanInviteA::Rlt> MainClient::ClanInvite(int64_t playerId) {
    PATCH_POINT(MainClient::ClanInvite, playerId);
    Msg::ClanInviteR request;
    request.set_playerid(playerId);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

// Approving a player does not add them to the local clan; IGetPlayer4Clan does that with the
// player's data.
Task<Msg::DealClanApplyA::Rlt> MainClient::DealClanApply(int64_t id, bool agree) {
    PATCH_POINT(MainClient::DealClanApply, id, agree);
    Msg::DealClanApplyR request;
    request.set_playerid(id);
    request.set_isapproved(agree);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

// This, AdjustJob and RemoveClanMember only report the result. The member records held locally
// keep their jobs and places until other code updates them.
Task<Msg::HandOverClanA::Rlt> MainClient::HandOver(int64_t aimPlayerId) {
    PATCH_POINT(MainClient::HandOver, aimPlayerId);
    Msg::HandOverClanR request;
    request.set_playerid(aimPlayerId);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

Task<Msg::AdjustJobA::Rlt> MainClient::AdjustJob(int64_t aimPlayerId, Msg::ClanJob job) {
    PATCH_POINT(MainClient::AdjustJob, aimPlayerId, job);
    Msg::AdjustJobR request;
    request.set_playerid(aimPlayerId);
    request.set_job(job);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

Task<Msg::RemoveClanMemberA::Rlt> MainClient::RemoveClanMember(int64_t aimPlayerId) {
    PATCH_POINT(MainClient::RemoveClanMember, aimPlayerId);
    Msg::RemoveClanMemberR request;
    request.set_playerid(aimPlayerId);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

Task<> MainClient::BindMorvaneGroup(std::string tag) {
    PATCH_POINT(MainClient::BindMorvaneGroup, tag);
    Msg::BindMorvaneGroupR request;
    request.set_clantag(tag);
    // The answer is dropped, so the caller learns only that the request has finished.
    co_await DoRequestEasy(request);
}
