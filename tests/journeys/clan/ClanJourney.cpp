/*
 * Carries out the steps that the clan's journeys have in common, partly through the screens and
 * partly on the server's records and clocks. The steps on screen tap and then wait for a visible
 * or stored result, so that the next tap finds its target. The own clan is looked up by the tag in
 * the client's player data, so a player must have founded or joined one before it is read or
 * edited.
 */
#include "tests/journeys/clan/ClanJourney.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "server/WorldClock.h"
#include "server/lobby/ClanBattles.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ClanRecords.h"
#include "ui/activities/prompts/NoticeMgr.h"
#include "ui/clan/membership/EditGuildInfoDialogMgr.h"
#include "ui/menu/root/MenuMgr.h"

void ClanJourney::OpenClanScene(GameRig& rig) {
    MenuMgr::Ins->ChangeToGuild();
    rig.WaitFor("GuildPanel");
    rig.RunFor(1);
}

void ClanJourney::AwaitNoticesGone(GameRig& rig) {
    constexpr float Longest = 15;
    // Both are asked for, because a banner may still be listed in Notices while none is on the
    // screen.
    rig.RunUntil([] { return !NoticeMgr::Ins && MenuMgr::Ins->Notices.empty(); }, Longest);
}

void ClanJourney::Found(GameRig& rig, const std::string& name, int conditionSteps) {
    OpenClanScene(rig);
    rig.Tap("CreateTabBtn");
    rig.Tap("CreateGuildBtn");
    rig.WaitFor("EditGuildInfoPanel");
    rig.RunFor(1);
    rig.TypeInto("GuildNameInput", name);
    // With 0 steps the dialog's preset rule of joining stays as it is.
    for (int step = 0; step < conditionSteps; ++step) {
        rig.Tap("ConditionNext");
    }
    rig.Tap("CreateBtn");
    rig.RunUntil([] { return !EditGuildInfoDialogMgr::Ins; }, 5);
    rig.RunFor(1);
}

void ClanJourney::Search(GameRig& rig, const std::string& name) {
    rig.TypeInto("NameInput", name);
    rig.Tap("SearchBtn");
    rig.RunFor(1);
}

void ClanJourney::CloseGreetings(GameRig& rig) {
    for (int second = 0; second < 10; ++second) {
        rig.RunFor(1);
        // An empty panel does not end the loop: another greeting may still follow, so all ten
        // rounds are run.
        if (MenuMgr::Ins->DialogPanel->ChildCount() == 0) {
            continue;
        }
        const Ref<Node> dialog = MenuMgr::Ins->DialogPanel->Child(0);
        // A dialog that still opens lets no close through.
        rig.RunFor(1.5);
        // Collect goes before Close, so a greeting that offers both is collected. One with neither
        // is left by the back key.
        if (const Ref<Node> collect = dialog->FindDeep("Collect")) {
            rig.Tap(collect);
        } else if (const Ref<Node> close = dialog->FindDeep("Close")) {
            rig.Tap(close);
        } else {
            rig.PressBack();
        }
        rig.RunUntil([&] { return !dialog; }, 5);
    }
}

void ClanJourney::JoinAsNewcomer(GameRig& rig, const std::string& player, const std::string& clan) {
    rig.LogIn(player);
    rig.WaitForScene("menu1");
    OpenClanScene(rig);
    Search(rig, clan);
    rig.Tap("ClanRow/JoinBtn");
    rig.RunUntil([] { return !GameData::MyPlayerInfo->clanTag.empty(); }, 30);
}

Server::Clan ClanJourney::OwnClan(GameRig& rig) {
    // Returns a copy, so a caller has to ask again to see a later change.
    return *Server::ClanRecords::FindByTag(rig.TheServer().Records(), GameData::MyPlayerInfo->clanTag);
}

void ClanJourney::EditOwnClan(GameRig& rig, const std::function<void(Server::Clan&)>& change) {
    auto& records = rig.TheServer().Records();
    records.Clans.Edit(Server::ClanRecords::NumberOfTag(records, GameData::MyPlayerInfo->clanTag), change);
}

void ClanJourney::OpenRoom(GameRig& rig) {
    rig.Tap("CreateRoomBtn");
    rig.WaitFor("BattleReadyPanel/FightBtn");
    rig.RunFor(1);
    rig.Tap("BattleReadyPanel/FightBtn");
    rig.RunUntil([] { return GameData::ClanMatchRoomId != 0; }, 10);
    rig.RunFor(1);
}

void ClanJourney::MoveIntoClanBattle(GameRig& rig) {
    rig.TheServer().Pump();
    const Server::ClanBattles::Period next = Server::ClanBattles::NextOfType(Server::ClanBattles::Open);
    // Aims 60 seconds past the opening: a window that begins in 600 seconds gives a wait of 660.
    // One that opened more than a minute ago gives a negative wait, and the clocks stay.
    const std::int64_t wait = next.Begin - Server::WorldClock::Now() + 60;
    if (wait > 0) {
        rig.MoveDate(wait);
    }
    rig.RunFor(1);
}

void ClanJourney::MoveToTheBoss(GameRig& rig) {
    constexpr int Hour = 3600;
    const int stays = CfgMgr::Settings<Config::boss_config>()->boss_duration_time();
    for (int hour = 0; hour < 48; ++hour) {
        const Server::BossTimes times = Server::BossTimesOf(rig.TheServer().ServedTables());
        // With a stay of 24 hours, 23 hours remaining is still too early, and the next step to 22
        // is accepted. A stay of 6 hours or less would leave no time that fits, and the loop would
        // end after 48 steps without a failure.
        if (times.Remaining > 5 * Hour && times.Remaining < stays - Hour) {
            return;
        }
        rig.MoveDate(Hour);
        rig.RunFor(0.2);
    }
}
