/*
 * Runs one server message against a fixed data model and reports what changed as text. Check
 * rebuilds the model for each case, takes a Snapshot, then runs the call or pushes the message,
 * takes a second Snapshot and keeps the entries that differ. The call's result and the signals
 * recorded by OpenScreens join that list, which is compared with the expected effects regardless
 * of order. The requests sent are compared separately, in order. The Make and SetUp helpers build
 * the starting records from short texts, so their ids and amounts are what the cases in the test
 * files rely on.
 */
#include "tests/net/support/MergeTest.h"

#include "config/CfgMgr.h"
#include "data/Presence.h"
#include "data/Rewards.h"
#include "data/account/PaymentSession.h"
#include "data/records/MyNotice.h"
#include "engine/core/strings/Strings.h"

namespace {

/// The data model as named texts.
class Snapshot {
public:
    explicit Snapshot(DateTime now);

    std::map<std::string, std::string> Entries;

private:
    // Prints a time as its distance from now, such as +86400s for a day ahead. Both snapshots of a
    // case share the same now, so an untouched time gives the same text twice.
    std::string Text(DateTime time) const { return fmt::format("{:+}s", RoundToInt((time - now).TotalSeconds())); }
    std::string Text(const std::string& text) const { return text; }
    // Also takes int and bool by conversion, so true prints as 1.
    std::string Text(int64_t number) const { return std::to_string(number); }
    std::string Text(const google::protobuf::Message& message) const {
        return "{" + MessageServer::Fields(message) + "}";
    }
    std::string Text(const MyCard& card) const { return fmt::format("{}/{}x{}", card.Type, card.Id, card.Num); }
    std::string Text(const MyChest& chest) const {
        return fmt::format("{}/{}/{}", chest.State, Text(chest.OpenTime), chest.AdOpenTimes);
    }
    std::string Text(const MyCaptain& captain) const { return fmt::format("lv{}/{}", captain.Lv, captain.Pices); }
    // Two digits, read then received: 01 is an unread mail whose rewards have been taken.
    std::string Text(const MyMail& mail) const { return fmt::format("{:d}{:d}", mail.isRead, mail.isReceived); }
    std::string Text(const MyFriendMail& mail) const { return Text(mail.isRead); }
    std::string Text(const MyWorldChat& line) const { return line.msg; }
    std::string Text(const MyClanChat& line) const { return line.msg; }
    std::string Text(const MyFriendChat& line) const { return Text(line.id); }
    std::string Text(const MyFriend& pal) const {
        return fmt::format("{}/{:d}/{}", pal.state, pal.isSendedGold, Text(pal.chatList));
    }
    // Players first, then their states by id, as in [{id:2} {id:1}][2:1 1:2].
    std::string Text(const MyClanMatchRoom& room) const { return Text(room.players) + Text(room.playerStates); }
    std::string Text(const MyActiveMatchInfo& match) const {
        return fmt::format("{}/{}/{}", match.matchId, match.selfRank, match.selfPoint);
    }

    template <class T>
    std::string Text(const Shared<T>& record) const {
        return record ? Text(*record) : "null";
    }

    template <class Key, class T>
    std::string Text(const std::pair<Key, T>& entry) const {
        return Text(entry.first) + ":" + Text(entry.second);
    }

    // Covers lists, arrays and, through the overload for pairs, maps. A std::string is a range
    // too, but for it the overload that isn't a template wins, so it isn't split into letters.
    template <std::ranges::range List>
    std::string Text(const List& list) const {
        std::vector<std::string> items;
        for (const auto& item : list) {
            items.push_back(Text(item));
        }
        return "[" + Join(items, " ") + "]";
    }

    /// Takes the values of a macro's argument list under the last word of each argument.
    template <class... Values>
    void Note(std::string_view expressions, const Values&... values) {
        // The text is split at commas, so an argument must not contain one of its own. The name is
        // what follows the last dot or colon: G::MyClan is stored as MyClan. The fold below runs
        // from left to right, which keeps names and values in step. Two arguments with the same
        // last word would share one entry.
        const std::vector<std::string> names = Split(expressions, ',');
        auto name = names.begin();
        ((Entries[name->substr(name->find_last_of(".:") + 1)] = Text(values), ++name), ...);
    }

    DateTime now;
};

// Passes the arguments twice, once as their source text for the names and once as values.
#define NOTE(...) Note(#__VA_ARGS__, __VA_ARGS__)

Snapshot::Snapshot(DateTime now) : now(now) {
    using G = GameData;
    // Needs a player and ship 1, so the fleet has to be set up before a Snapshot is taken. A field
    // has to be listed in this constructor before a case can notice that it changed.
    const MyPlayer& p = *G::MyPlayerInfo;
    NOTE(p.name, p.region, p.lv, p.exp, p.score, p.renameTimes, p.guide, p.nowShip, p.nowCaptain, p.tranningProgress,
         p.nextRateWinCnt, p.gold, p.gem, p.rmbToken, p.crewToken, p.seasonToken, p.shipPartsToken, p.captainPartsToken,
         p.skinToken, p.clanTag, p.clanName, p.clanIcon, p.clanJob, p.clanToken, p.clanLv, p.joinClanTimes, p.CanDonate,
         p.clanActiveTime, p.canReceiveWage, p.clanBossNextRefreshTime, p.clanBossRemainingTime, p.crewOpenState,
         p.crewFreeTime4Gem, p.crewFreeTime4Gold, p.crewGoldRecruitTimes, p.crewGemRecruitTimes, p.lastDaily,
         p.lastTask, p.giftProcess, p.giftRefreshTime, p.leagueState, p.leagueEnd, p.seasonEndTime,
         p.signRemainingTimes, p.signIndex, p.nextFreeSignTime, p.adGemRemainingTimes);
    const MyShip& s = *G::AllShips.at(1);
    NOTE(s.Lv, s.Exp, s.CaptainId, s.CrewFromIndex, s.ArmorPices, s.CannonPices, s.TorpedoPices, s.RamPices,
         s.CoatingId, s.CoatingOverTime, Rewards::Cards);
    NOTE(G::MatchSec, G::LoginType, G::LoginId, G::IsOtherAccount, G::OtherAccountName, G::IsMaintaining,
         G::SysMaintainTime, G::Yiri4Valid, G::Yiri4Remind, G::Yiri4Forbid, G::QuestionnaireUrl, G::AllCaptains,
         G::AllShipSkins, G::CrewList, G::CrewFormList, G::ExpPackageNums, G::GuidSteps, G::CurAdventure, G::Achs,
         G::ExtraChest, G::BattleChests, G::MyClan, G::Clans, G::ApplyJoinPlayers, G::InvitePlayers, G::InviteList,
         G::ClanMatchRooms, G::ClanPackList, G::NextClanBattleActiveTime, G::ClanBattleActiveOverTime, G::Mails,
         G::FriendMails, G::ClanChats, G::WorldChats, G::MyFriends, G::ApplyMakeFriendsList, G::FriendRankList,
         G::NewGuidMessageNum, G::NewGuidMessageTypes, G::HasNewWorldMessage, G::NewFriendMessage);
    NOTE(G::ShopChestList, G::ShopPiceList, G::DailyShopPiceList, G::ShopPromotionList, G::ShopPromotionRefreshTimes,
         G::HolidayPromotionList, G::ShopFree, G::ShopRefreshTime, G::HasDoubleToken, G::VipEndTime,
         G::SubscribeEndTime, G::IosSpState, G::AndroidSpState, G::TopUpHasChargeToken, G::TopUpHasReceivedState,
         G::MyTaskList, G::TaskRefreshTime, G::CurTaskScore, G::CurWeeklyTaskScore, G::TaskRewardStates,
         G::WeeklyRankRefreshTime, G::WeeklyRankRewards, G::SeasonShopState, G::SeasonChangeInfo, G::NewSignIndex,
         G::NewSignNextTime, G::TimeLimitSignIndex, G::TimeLimitSignNextTime, G::AnniversaryHasExchangeNum,
         G::NewPlayerScoreReceiveIndex, G::BPInfo, G::BPEndTime, G::BPItemStates, G::ActiveMatchList, G::PveInfo,
         G::PveNextCanPlayFinalTime, G::PveRewardReceiveIndex);
    NOTE(G::PVPServerHost, G::PVPServerPort, G::Mode, G::MapID, G::RoomID, G::IsReconnectBattle, G::IsModeGuide,
         G::IsTraning2, G::IsGuide, G::BossCurHP, G::BossMaxHP, G::BossCannonDamage, G::BossTorpedoDamage);
    // Of TempClan only these parts are noted, so a change to its name or level, for example,
    // doesn't appear among the effects.
    Entries["TempClan"] = G::TempClan->tag();
    Entries["members"] = Text(G::TempClan->members());
    Entries["fund"] = Text(G::TempClan->fund());
    Entries["token"] = Text(G::TempClan->token());
    Entries["prestige"] = Text(G::TempClan->prestige());
    Entries["wageTimes"] = Text(G::TempClan->wagetimes());
    Entries["orderToken"] = PaymentSession::IapInfoMap.at("pack").Token;
}

template <class Message>
Shared<Message> Make(const std::string& fields) {
    // Puts the message's own name before the fields, as in "Crew ownNum:1", and sends the text
    // through the server's encoding and the client's decoding, so records start out as if they had
    // been received.
    const std::string payload = MessageServer::Payload(Message::descriptor()->name() + " " + fields);
    return MakeShared<Message>(Common::UnpackMsg<Message>(payload));
}

void SetUpFleet() {
    // Player 1 of clan T is the one playing. Cases tell their own messages from others' by this
    // id, and the tag has to match that of TempClan.
    GameData::MyPlayerInfo = MyPlayer::ParseFrom(*Make<Msg::Player>("id:1 gold:100 gem:10 nowShip:1 clanTag:'T'"));
    GameData::AllShips[1] = MyShip::ParseMsg(*Make<Msg::Ship>("cfgId:1 armorPices:5 NowCaptain:2"));
    GameData::AllCaptains[2] = MyCaptain::ParseMsg(*Make<Msg::Captain>("cfgId:2 pices:5"));
    GameData::AllShipSkins[3] = Make<Msg::ShipSkinM>("isNew:true");
    GameData::CrewList[4] = Make<Msg::Crew>("ownNum:1");
    GameData::CrewFormList = {Make<Msg::CrewForm>("")};
    GameData::ExpPackageNums = {2, 2, 2};
    GameData::GuidSteps = {1, 2, 1};
    GameData::CurAdventure = Make<Msg::Adventure>("id:1");
    GameData::BattleChests[1] = MyChest::ParseMsg(*Make<Msg::BattleChest>("idx:1 adOpenTimes:2"));
    GameData::BattleChests[2] = MyChest::ParseMsg(*Make<Msg::BattleChest>("idx:2"));
    GameData::ExtraChest = MyChest::ParseMsg({});
}

void SetUpPeople() {
    GameData::MyClan = Make<Msg::ShortClanData>("memberNum:2");
    GameData::TempClan = Make<Msg::ClanData>("tag:'T' members{id:1} members{id:2}");
    GameData::ClanChats[5] = MyClanChat::ParseFrom(*Make<Msg::ClanChat>("msg:'Bob,1,1'"));
    // The states pair with the players by position: player 2 gets 1 and player 1 gets 2.
    GameData::ClanMatchRooms[6] = MyClanMatchRoom::ParseFrom(
        *Make<Msg::ClanMatchRoom>("roomId:6 players{id:2} players{id:1} playersStatus:'1,2'"));
    GameData::ClanPackList = {Make<Msg::ClanPack>("packId:1")};
    GameData::MyFriends[2] = MyFriend::ParseFrom(*Make<Msg::Friend>("id:2"));
    GameData::ApplyMakeFriendsList = {Make<Msg::ApplyMakeFriendPlayer>("id:3")};
    GameData::Mails[1] = MyMail::ParseFrom(*Make<Msg::Mail>("id:1 rewards{rewardType:Gold num:7}"));
    GameData::Mails[2] = MyMail::ParseFrom(*Make<Msg::Mail>("id:2 isReceived:true rewards{rewardType:Gem num:7}"));
    GameData::FriendMails[1] =
        MyFriendMail::ParseFrom(*Make<Msg::FriendMail>("id:1 sendId:2 rewards{rewardType:Gold num:3}"));
    GameData::FriendMails[2] = MyFriendMail::ParseFrom(*Make<Msg::FriendMail>("id:2"));
}

void SetUpOffers() {
    GameData::ShopChestList = {Make<Msg::ShopChest>("chestCfgId:3 leftNum:2")};
    GameData::ShopPiceList = {Make<Msg::ShopPice>("id:8 leftNum:2")};
    GameData::ShopPromotionList[1] = Make<Msg::ShopPromotion>("promotionType:PT_Chest");
    GameData::ShopFree = Make<Msg::ShopFreeAwards>("");
    GameData::MyTaskList[1] = Make<Msg::DailyTask>("");
    GameData::TaskRewardStates.resize(7);
    GameData::BPInfo = Make<Msg::GetBattlePassInfoA>("");
    GameData::ActiveMatchList = {MyActiveMatchInfo::ParseFrom(*Make<Msg::ActiveMatchInfo>("matchId:9 selfRank:4"))};
    GameData::BadRooms = {13};
    // The key that paid requests carry as openKey:'k'; the entry for the single product below has
    // a different one.
    PaymentSession::PubIapInfo = {.OpenKey = "k"};
    PaymentSession::IapInfoMap["pack"] = {.OpenKey = "own", .ProductId = "pack", .Num = "1"};
}

/// What a new login leaves standing.
void ResetTheRest() {
    using G = GameData;
    // Without these resets a value merged by one case would still stand in the next and hide the
    // same change there. Times are set to the present so that they print as +0s.
    for (DateTime* time :
         {&G::SysMaintainTime, &G::NextClanBattleActiveTime, &G::ClanBattleActiveOverTime, &G::ShopRefreshTime,
          &G::VipEndTime, &G::SubscribeEndTime, &G::TaskRefreshTime, &G::WeeklyRankRefreshTime, &G::NewSignNextTime,
          &G::TimeLimitSignNextTime, &G::BPEndTime, &G::PveNextCanPlayFinalTime}) {
        *time = DateTime::Now();
    }
    for (int* number :
         {&G::MatchSec, &G::NewGuidMessageNum, &G::TopUpHasChargeToken, &G::CurTaskScore, &G::CurWeeklyTaskScore,
          &G::NewSignIndex, &G::TimeLimitSignIndex, &G::NewPlayerScoreReceiveIndex, &G::PVPServerPort, &G::Mode,
          &G::MapID, &G::BossCurHP, &G::BossMaxHP, &G::BossCannonDamage, &G::BossTorpedoDamage}) {
        *number = 0;
    }
    G::RoomID = 0;
    G::PVPServerHost = "";
    G::QuestionnaireUrl = "";
    G::NewGuidMessageTypes = {};
    G::IosSpState = {};
    G::AndroidSpState = {};
    G::HasNewWorldMessage = false;
    Rewards::Cards.clear();
}

} // namespace

MergeTest::MergeTest() {
    Connect();
    // The source of the wage of 50 that a wage notice yields.
    UseTable(Config::clan(), "records{id:1 max_member:3 wage_gold:50}");
    UseTable(Config::player_action(), "records{id:3 max_score:10}");
}

void MergeTest::Check(std::initializer_list<MergeCase> cases, const std::function<void()>& prepare) {
    for (const MergeCase& merge : cases) {
        SCOPED_TRACE(merge.Requests + " <- " + merge.Message);
        // The order matters: InitMain clears the old model, the SetUp functions fill the new one,
        // and ResetTheRest handles what InitMain keeps.
        GameData::InitMain();
        SetUpFleet();
        SetUpPeople();
        SetUpOffers();
        ResetTheRest();
        if (prepare) {
            // Runs before the first snapshot, so what it changes belongs to the starting data and
            // isn't counted as an effect.
            prepare();
        }
        const DateTime start = DateTime::Now();
        Snapshot before(start);
        // Drops what earlier cases sent, had answered or signalled, so that only this case's
        // traffic is compared.
        server.Requests.clear();
        server.Answers.clear();
        calls.clear();

        std::vector<std::string> effects;
        if (merge.Call != nullptr) {
            // The answer has to be ready before the call runs, since Run waits for the result. A
            // call that ends without one leaves a text that matches no expected effect.
            server.Answer(merge.Message);
            effects.push_back(Run(merge.Call()).value_or("ended without a result"));
        } else {
            server.Push(merge.Message);
        }
        rig.Step(4); // For the requests that follow.

        // The loop keeps the temporary Snapshot alive because Entries is a plain data member.
        // Behind a getter that returns a reference, the Snapshot would be gone before the first
        // step under rules older than C++23.
        for (const auto& [name, value] : Snapshot(start).Entries) {
            effects.push_back(value != before.Entries[name] ? name + "=" + value : "");
        }
        effects.insert(effects.end(), calls.begin(), calls.end());
        // A value must not contain a semicolon followed by a space, or it would be split in two.
        std::vector<std::string> expected = Split(merge.Effects, "; ");
        for (std::vector<std::string>* list : {&effects, &expected}) {
            // Removes the blanks left by unchanged entries and by calls with an empty result.
            // Sorting makes the order irrelevant, but repeats stay, so a signal raised twice has
            // to be expected twice.
            std::erase(*list, "");
            std::ranges::sort(*list);
        }
        EXPECT_EQ(Join(effects, "; "), Join(expected, "; "));
        EXPECT_EQ(Join(server.Requests, " | "), merge.Requests);
    }
}

void MergeTest::OpenScreens() {
    using P = Presence;
    // The list's type is spelled out because the elements point to different types, from which no
    // common one could be deduced.
    for (ScreenPresence* presence :
         std::initializer_list<ScreenPresence*>{&P::Menu, &P::MainScene, &P::Friends, &P::FriendChat, &P::GuildChat,
                                                &P::GuildInfo, &P::GuildMain, &P::GuildBattle, &P::ApplyJoinGuild}) {
        presence->Enter(screen.Get());
    }
    // Tag T is the player's own clan and friend 2 is the one in the starting data, so pushes about
    // them concern what is on screen.
    P::GuildInfo.Tag = "T";
    P::FriendChat.FriendId = 2;
    const auto watch = [this](auto& signal, const std::string& name) {
        // The name is captured by value because the handler outlives this call. The handler takes
        // any arguments and ignores them, so signals of different shapes can share it.
        signal.Join(screen, [this, name](const auto&...) { calls.push_back("!" + name); });
    };
    watch(P::Menu.AddNotice, "Notice");
    watch(P::Menu.CheckMailDot, "MailDot");
    watch(P::MainScene.CheckShowYiriPrompt, "OperatorPrompt");
    watch(P::MainScene.CheckShowYiriValid, "Validation");
    watch(P::MainScene.RefreshGuildMessageNum, "Badges");
    // Chat, like BattleReady below, is watched without being entered: its signal is recorded, but
    // the screen doesn't count as open.
    watch(P::Chat.ChangeSelectBtn, "ChatTab");
    watch(P::GuildInfo.Init, "Info");
    watch(P::GuildMain.RefreshSelfGuildMembersList, "Members");
    watch(P::GuildBattle.Init, "Rooms");
    watch(P::GuildBattle.OnMsgClanMatchRoom, "Room");
    watch(P::GuildBattle.SetCurRoom, "CurRoom");
    watch(P::BattleReady.DestroyById, "CloseReady");
    watch(P::BattleReady.ForceBackMain, "BackToMenu");
    watch(Main().OnNotice, "OnNotice");
    watch(Main().OnClanChat, "OnClanChat");
    watch(Main().OnFriendChat, "OnFriendChat");
    watch(Main().OnTeamBattleChat, "OnTeamBattleChat");
    watch(Main().OnClanBattleChat, "OnClanBattleChat");
}
