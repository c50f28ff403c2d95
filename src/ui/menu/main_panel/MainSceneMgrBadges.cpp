/*
 * Decides which badges, tags and icons the main panel shows, by comparing GameData with thresholds
 * from the config tables and with the clock. The methods keep no history: they set what is visible
 * from the present data, so a later call corrects an earlier one. OnEnable runs most of them
 * through RefreshBadges, and OnFrame repeats those that depend on time. RoomDur, set at creation,
 * is needed for the clan's battle rooms.
 */
#include "ui/menu/main_panel/MainSceneMgr.h"

#include "battle/assets/ShipResources.h"
#include "data/GameData.h"
#include "engine/core/strings/Strings.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "platform/plugin/MorvanePlugin.h"
#include "rules/ClanRoom.h"
#include "rules/PassLevels.h"
#include "ui/common/TopInfoMgr.h"
#include "ui/menu/main_panel/Countdown.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/Unlocks.h"

namespace {

constexpr int BattlePassLevels = 35;

/// The day's five rewards come first, then the week's two.
constexpr int DailyTaskRewards = 5;
constexpr int TaskRewards = 7;

bool HasClan() {
    return !GameData::MyPlayerInfo->clanTag.empty();
}

bool HasBattlePassReward() {
    if (!GameData::BPInfo) {
        return false;
    }
    const auto levels = CfgMgr::GetTable<Config::battle_pass_reward>();
    // The smallest of the three numbers bounds the walk, so neither the table nor the list of
    // states is read past its end.
    const int count =
        std::min({BattlePassLevels, levels->records_size(), static_cast<int>(GameData::BPItemStates.size())});
    int needed = 0;
    for (int level = 0; level < count; ++level) {
        // Each row holds the cost of its own level, so the costs are added up. With costs of 10,
        // 20 and 30 and a score of 35, the sums are 10, 30 and 60: the first two levels are
        // reached, and the third ends the search.
        needed += levels->records(level).need_score();
        if (GameData::BPInfo->curscore() < needed) {
            return false;
        }
        if (PassLevels::HasRewardToTake(GameData::BPItemStates[level], level, GameData::BPInfo->vipstate())) {
            return true;
        }
    }
    return false;
}

bool HasTaskReward() {
    const std::vector<bool>& taken = GameData::TaskRewardStates;
    for (int index = 0; index < std::min(TaskRewards, static_cast<int>(taken.size())); ++index) {
        // Indices 0 to 4 are measured against the day's score, 5 and 6 against the week's. The
        // records count from 1, so index 5 looks up record 6.
        const int score = index < DailyTaskRewards ? GameData::CurTaskScore : GameData::CurWeeklyTaskScore;
        if (!taken[index] && score >= CfgMgr::GetRecordById<Config::quest_award>(index + 1)->need_score()) {
            return true;
        }
    }
    // A finished task whose own reward has not been taken counts as well, whatever the scores are.
    return std::ranges::any_of(GameData::MyTaskList, [](const auto& entry) {
        return !entry.second->isreceived() && entry.second->process() >= entry.second->condition();
    });
}

} // namespace

void MainSceneMgr::RefreshCrewCanreceiveTag(bool checkByFreeTime) {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    // The earlier of the two times decides, so one free recruit, for gems or for gold, is enough.
    const bool isRecruitFree = std::min(player.crewFreeTime4Gem, player.crewFreeTime4Gold) <= DateTime::Now();
    CrewCRVTag->SetActive(player.lv >= Unlocks::Thresholds()->crew() &&
                          (isRecruitFree || (!checkByFreeTime && GameData::CheckHasActiveCrew())));
}

void MainSceneMgr::RefreshBattlePassCanreceiveTags() {
    BpCRVTag->SetActive(Unlocks::ArenaLevel() >= Unlocks::Thresholds()->battle_pass() && HasBattlePassReward());
}

void MainSceneMgr::RefreshAdventureCanreceiveTags() {
    const Shared<Msg::Adventure>& adventure = GameData::CurAdventure;
    // Without an adventure the lookup uses id 0. The condition below tests both the adventure and
    // the row before it reads them, so the tag is hidden if either is null.
    const auto row = CfgMgr::GetRecordById<Config::adventure>(adventure ? adventure->id() : 0);
    AdventureCRVTag->SetActive(adventure && row && adventure->progress() >= row->condition() &&
                               GameData::MyPlayerInfo->fightTimes >= Unlocks::Thresholds()->adventure());
}

void MainSceneMgr::RefreshTask() {
    const bool isUnlocked = Unlocks::ArenaLevel() >= Unlocks::Thresholds()->quest();
    const bool areAllTaken = std::ranges::count(GameData::TaskRewardStates, true) >= TaskRewards;
    // Once all seven score rewards are taken, the tag stays off even if a single task still has a
    // reward, and the completed icon shows instead.
    const bool canReceive = isUnlocked && !areAllTaken && HasTaskReward();
    CompletedIcon->SetActive(isUnlocked && areAllTaken);
    QuestCRVTag->SetActive(canReceive);
    TaskIcon->Get<ClipPlayer>()->SetEnabled(canReceive);
    // A clip that is stopped midway could leave the icon tilted, so its rotation is set back.
    TaskIcon->SetLocalEuler(Vec3(0));
}

void MainSceneMgr::RefreshGuildMessageNum() {
    const DateTime now = DateTime::Now();
    const bool isRoomOpen = std::ranges::any_of(GameData::ClanMatchRooms, [&](const auto& room) {
        return ClanRoom::EndOf(room.second->createTime, RoomDur) > now;
    });
    const bool hasNews = GameData::GetNewGuildMessageNum() > 0 || !GameData::ApplyJoinPlayers.empty();
    // The two marks exclude each other: while a battle room is open its icon replaces the dot, and
    // the dot can return on a later call once the room has closed.
    BattleIcon->SetActive(HasClan() && isRoomOpen);
    GuildMessageDot->SetActive(HasClan() && !isRoomOpen && hasNews);
}

void MainSceneMgr::CheckWorldChatDot() {
    // Invitations count only for a player without a clan; joining one silences them even if the
    // list is not empty.
    const bool isInvited = !HasClan() && !GameData::InviteList.empty();
    MenuMgr::Ins->TopMgr->ChatBtn->Find("Dot")->SetActive(GameData::HasNewWorldMessage || isInvited ||
                                                          GameData::GetNewGuildMessageNum() > 0);
}

void MainSceneMgr::CheckShowBossBattle() {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    const DateTime now = DateTime::Now();
    const bool isOpen = CfgMgr::Settings<Config::clan>()->open_boss_battle() != 0 && player.clanActiveTime <= now;
    // The label and the entry around it are switched separately. An open boss battle with no time
    // left to count shows the entry without a countdown.
    BossBattleRemaining->GetNode()->SetActive(player.clanBossRemainingTime > now);
    BossBattleRemaining->GetNode()->Parent()->SetActive(isOpen && HasClan() && Unlocks::HasFinishedTraining());
}

// That offer belongs to the other phone platform.
void MainSceneMgr::CheckShowIosSpIcon() {
    IosSp->SetActive(false);
}

void MainSceneMgr::CheckShowAndroidSpIcon() {
    AndroidSp->SetActive(GameData::SpEndTime > DateTime::Now() && GameData::CanBuyAndroidSp());
    ShowTimeUntil(*SpRemaining, GameData::SpEndTime);
}

bool MainSceneMgr::HasChannelSign() {
    const std::string channel = MorvanePlugin::Instance()->GetChannelId();
    // An empty channel id never has the sign-in, whatever the configured list holds.
    return !channel.empty() && Contains(CfgMgr::Settings<Config::game_config>()->sign_active_channels(), channel);
}

void MainSceneMgr::CheckShowChannelSignIcon() {
    ChannelSignBtn->SetActive(HasChannelSign());
    ChannelSignBtn->Find("CanReceiveIcon")->SetActive(GameData::NewChannelSignTime());
}

void MainSceneMgr::SetGuildIcon() {
    // Icon 0 serves twice: for a player without a clan, and below for a clan whose icon gives no
    // sprite.
    const Shared<Sprite> emblem = ShipResources::GuildIconIns(HasClan() ? GameData::MyPlayerInfo->clanIcon : 0);
    GuildIcon->SetSprite(emblem ? emblem : ShipResources::GuildIconIns(0));
}

void MainSceneMgr::SetAdGemTimes() {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    AdGem->SetActive(Unlocks::HasFinishedTraining() && player.fightTimes >= Unlocks::Thresholds()->ad());
    // Only the first number is coloured, since the colour is closed before the slash. With 0 left
    // of 5 the label reads 0/5 with a red 0; with 1 or more left that number is green.
    AdGemTimes->SetText(fmt::format("{}{}</color>/{}",
                                    player.adGemRemainingTimes < 1 ? "<color=#FF0000FF>" : "<color=#5DE590FF>",
                                    player.adGemRemainingTimes, CfgMgr::Settings<Config::other>()->ad_gem_times()));
}

void MainSceneMgr::CheckHasClanBattleActive() {
    const DateTime now = DateTime::Now();
    // The tip shows from the start time, inclusive, until just before the end time, and never
    // during maintenance.
    ClanBattleActiveTips->SetActive(GameData::MyPlayerInfo->lv >= Unlocks::Thresholds()->guild() &&
                                    !GameData::IsMaintaining && GameData::NextClanBattleActiveTime <= now &&
                                    GameData::ClanBattleActiveOverTime > now);
}
