#include "net/ClanUpdates.h"

#include "data/GameData.h"
#include "data/Presence.h"
#include "data/ServerValues.h"
#include "engine/core/strings/Parse.h"

void ClanUpdates::Joined(const std::string& tag, const std::string& name, int icon) {
    MyPlayer& player = *GameData::MyPlayerInfo;
    player.clanTag = tag;
    player.clanName = name;
    player.clanIcon = icon;
    player.clanJob = Msg::Member;
    Increase(player.joinClanTimes, 1);
    player.clanActiveTime = DateTime::Now() + Duration::FromDays(1);
}

void ClanUpdates::Left() {
    GameData::MyPlayerInfo->clanTag.clear();
    GameData::ClanChats.clear();
    GameData::ApplyJoinPlayers.clear();
    GameData::MyClan = nullptr;
    RefreshBadges();
}

Msg::ClanJob ClanUpdates::ParseJob(std::string_view text) {
    const int job = Parse<int>(text);
    if (!Msg::ClanJob_IsValid(job)) {
        ThrowUnreadable(text, "a clan job");
    }
    return static_cast<Msg::ClanJob>(job);
}

void ClanUpdates::RefreshMemberLists() {
    Presence::GuildChat.SetOnlineNum.Raise();
    if (Presence::GuildInfo.ShowsOwnClan()) {
        Presence::GuildInfo.RefreshSelfGuildMembersList.Raise();
    }
    if (Presence::GuildMain.Active()) {
        Presence::GuildMain.RefreshSelfGuildMembersList.Raise();
    }
}

void ClanUpdates::RefreshBadges() {
    if (Presence::MainScene.Active()) {
        Presence::MainScene.RefreshGuildMessageNum.Raise();
    }
}
