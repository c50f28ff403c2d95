/*
 * Applies a pushed notice to the player's local data in one pass. MainClient::OnNoticeDo first
 * hands the visible kinds to the menu, then changes the player's own record through a switch, then
 * copies a changed figure into the clan record, and raises OnNotice last, so its listeners run
 * after the data has changed. What the message text holds depends on the kind: a number, a job, or
 * fields split by commas.
 */
#include "net/MainClient.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "data/ServerValues.h"
#include "data/account/AttributionMgr.h"
#include "data/records/MyNotice.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "net/ClanUpdates.h"
#include "net/Hotfix.h"

namespace {

/// The kind of adventure quest that counts the parts received from the clan.
constexpr int ReceiveDonationQuest = 26;

// The four hidden kinds are still applied to the data and still reach OnNotice; only the menu
// entry is left out.
bool IsShown(Msg::NoticeType kind) {
    return kind != Msg::NT_ClanInvite && kind != Msg::NT_FundChange && kind != Msg::NT_TokenChange &&
           kind != Msg::NT_PrestigeChange;
}

// The record needs at least three comma-separated fields, the third a number; with fewer, at()
// throws before anything is changed.
void OnAdmitted(const std::string& record) {
    const std::vector<std::string> fields = Split(record, ',');
    ClanUpdates::Joined(fields.at(0), fields.at(1), Parse<int>(fields.at(2)));
    Presence::Menu.CheckAchiDot.Raise();
    AttributionMgr::SendEvent(AttributionMgr::JoinGuild);
}

// The job is kept twice, in the clan's member list and in the player's own record; without a
// loaded clan or a matching member only the second is written.
void OnJobChanged(Msg::ClanJob job) {
    const auto member = GameData::MyClan ? GameData::GetClanMemberById(GameData::MyPlayerInfo->id) : nullptr;
    if (member) {
        member->set_clanjob(job);
    }
    GameData::MyPlayerInfo->clanJob = job;
}

void OnExpelled() {
    GameData::MyPlayerInfo->clanJob = Msg::None;
    GameData::MyPlayerInfo->clanName.clear();
    GameData::MyPlayerInfo->clanIcon = 0;
    ClanUpdates::Left();
}

// The record is a ship id and a number of parts: "12,5" passes 5 to AddPices of ship 12. A running
// quest of the matching kind advances by 1 for the notice, not by 5.
void OnDonationReceived(const std::string& record) {
    const std::vector<std::string> fields = Split(record, ',');
    GameData::AllShips.at(Parse<int>(fields.at(0)))->AddPices(Parse<int>(fields.at(1)), 1);

    const Shared<Msg::Adventure> adventure = GameData::CurAdventure;
    const auto quest = adventure ? CfgMgr::GetRecordById<Config::adventure>(adventure->id()) : nullptr;
    if (quest && quest->quest_type() == ReceiveDonationQuest) {
        adventure->set_progress(Increased(adventure->progress(), 1));
        Presence::MainScene.RefreshAdventureCanreceiveTags.Raise();
    }
}

void OnNewBattleRoom() {
    if (!Presence::GuildBattle.Active()) {
        ClanUpdates::RefreshBadges();
        Presence::MainScene.CheckWorldChatDot.Raise();
    }
}

/// Some notices carry the new value of one figure of the own clan.
void UpdateClanRecord(const Msg::Notice& notice, Msg::ClanData& clan) {
    switch (notice.msgtype()) {
    case Msg::NT_Wage:
        return clan.set_wagetimes(Parse<int>(notice.msg()));
    case Msg::NT_ClanLvUp:
        return clan.set_lv(Parse<int>(notice.msg()));
    case Msg::NT_FundChange:
        return clan.set_fund(Parse<int64_t>(notice.msg()));
    case Msg::NT_TokenChange:
        return clan.set_token(Parse<int64_t>(notice.msg()));
    case Msg::NT_PrestigeChange:
        return clan.set_prestige(Parse<int64_t>(notice.msg()));
    default:
        return;
    }
}

} // namespace

void MainClient::OnNoticeDo(const Msg::Notice& notice) {
    PATCH_POINT_CALL(MainClient::OnNoticeDo, notice);
    if (IsShown(notice.msgtype())) {
        Presence::Menu.AddNotice.Raise(MyNotice::ParseFrom(notice));
    }
    switch (notice.msgtype()) {
    case Msg::NT_ClanInvite:
        OnAdmitted(notice.msg());
        Start(NewClanData());
        break;
    case Msg::NT_ChangeJob:
        OnJobChanged(ClanUpdates::ParseJob(notice.msg()));
        break;
    case Msg::NT_ClanExpel:
        OnExpelled();
        Start(LeaveClanDo());
        break;
    case Msg::NT_BeDonated:
        OnDonationReceived(notice.msg());
        break;
    case Msg::NT_NewBattleRoom:
        OnNewBattleRoom();
        break;
    case Msg::NT_Wage:
        // The number in the notice is not used here; it is the clan's wage count, which
        // UpdateClanRecord stores below.
        Increase(GameData::MyPlayerInfo->canReceiveWage, CfgMgr::Settings<Config::clan>()->wage_gold());
        break;
    case Msg::NT_ClanLvUp:
        GameData::MyPlayerInfo->clanLv = Parse<int>(notice.msg());
        break;
    case Msg::NT_ClanPack:
        // Enough to light the dot; the gift page fetches the real list.
        GameData::ClanPackList.push_back(MakeShared<Msg::ClanPack>());
        break;
    default:
        break;
    }
    // The clan is looked up after the switch and may be null, in which case its figure is skipped.
    if (const Shared<Msg::ClanData> clan = GameData::OwnClanData()) {
        UpdateClanRecord(notice, *clan);
    }
    OnNotice.Raise(notice);
}
