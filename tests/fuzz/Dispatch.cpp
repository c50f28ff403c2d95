/*
 * Reads an input as a series of exchanges until its bytes run out. Each one picks a message type,
 * connects the client that receives it, starts the matching request if there is one, fills a
 * message of that type by reflection and hands the packed bytes straight to the link. The clients,
 * the peer and the log observer live on from input to input, while the player's data is laid out
 * anew for each.
 */
#include "data/GameData.h"
#include "data/Rewards.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/Log.h"
#include "engine/core/time/Clock.h"
#include "engine/scene/Frame.h"
#include "net/MainClient.h"
#include "net/PVPClient.h"
#include "tests/support/LoopbackPeer.h"

#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

// Plays a server that sends anything at all, as a push or as the answer to a waiting request. A message may cost a
// warning; an error in the log, like a crash, is a fault of the client's.

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

// Without a Request the message comes as a push; with one, the request is started first, so that
// the answer finds it waiting.
struct Exchange {
    Msg::MsgType Type;
    void (*Request)() = nullptr;
};

// The lambda captures nothing, so it converts to the plain function pointer in Exchange. It looks
// up MainClient::Ins when called, since no client exists yet while the table is built.
#define ANSWER(Name, request) {Msg::The##Name, [] { MainClient::Ins->Start(MainClient::Ins->request); }}

/// All pushes, and the answers that are merged with more than a copy.
const Exchange Exchanges[] = {
    {Msg::ThePing},
    {Msg::TheOtherLogin},
    {Msg::TheMaintenanceSoon},
    {Msg::TheNotifyEditClan},
    {Msg::TheNotifyApplyJoinClan},
    {Msg::TheNotifyClanMemberOnOff},
    {Msg::TheNotice},
    {Msg::TheClanChat},
    {Msg::TheClanMatchRoom},
    {Msg::TheClanMatchRoomPlayerIn},
    {Msg::TheClanMatchRoomPlayerOut},
    {Msg::TheMail},
    {Msg::TheInviteInfo},
    {Msg::TheWorldChat},
    {Msg::TheClanBattleChat},
    {Msg::TheFriendChat},
    {Msg::TheFriend},
    {Msg::TheApplyMakeFriendPlayer},
    {Msg::TheNotifyFriendStateChange},
    {Msg::TheFriendMail},
    {Msg::TheTeamBattleChat},
    {Msg::TheRemind4KORVA},
    {Msg::TheForbid4KORVA},
    {Msg::TheValidation4KORVA},
    {Msg::TheBegin, [] { PVPClient::Ins->Start(PVPClient::Ins->Ready()); }},
    ANSWER(TableA, UpdateTable()),
    ANSWER(PlayerInfoA, GetPlayerInfo()),
    ANSWER(RenameA, Rename("", "")),
    ANSWER(InBattleA, InBattle()),
    ANSWER(ActiveMatchListA, ActiveMatchList()),
    ANSWER(GetPveInfoA, GetPveInfo()),
    ANSWER(ResetClanBossA, ResetClanBoss(1)),
    ANSWER(BattleChestsA, GetBattleChests()),
    ANSWER(BuyChestA, BuyChest(1)),
    ANSWER(PickChestA, PickChest(1, 1)),
    ANSWER(PickFreeChestA, PickFreeChest()),
    ANSWER(PickExtraChestA, PickExtraChest(true)),
    ANSWER(ReduceChestTimeByAdA, ReduceChestTimeByAd(1)),
    ANSWER(RefreshShopA, RefreshShop()),
    ANSWER(BuyPromotionA, BuyPrmotion(1, Msg::MT_Armor)),
    ANSWER(BuyModuleA, BuyPice(1)),
    ANSWER(ReceiveShopFreeAwardsA, ReceiveShopFreeAwards(true)),
    ANSWER(SeasonChangeInfoA, GetSeasonChangeInfo()),
    ANSWER(BuyIapPromotionA, BuyIapPrmotion(1, "", "")),
    ANSWER(GetBattlePassInfoA, GetBattlePassInfo()),
    ANSWER(BattlePassQuickLvUpA, BattlePassQuickLvUp(1)),
    ANSWER(AllShipsA, GetAllShips()),
    ANSWER(BuildShipA, BuildShip(1)),
    ANSWER(CostExpPackageA, CostExpPacakge(1, 1)),
    ANSWER(AllCaptainsA, GetAllCaptains()),
    ANSWER(HireCaptainA, HireCaptain(1)),
    ANSWER(GetCrewInfoA, GetCrewInfo()),
    ANSWER(RecruitCrewA, RecruitCrew(2)),
    ANSWER(DismissOneCrewA, DismissOneCrew(1, 1, 1)),
    ANSWER(OpenCrewPosByGemA, OpenCrewPosByGem(1)),
    ANSWER(AllShipSkinsA, GetAllShipSkins()),
    ANSWER(SellShipPartsA, SellShipParts(1)),
    ANSWER(TotalRankMembersA, TotalRankMembers(true)),
    ANSWER(WeekRankRewardA, GetWeekRankReward()),
    ANSWER(PickLeagueChestA, PickLeagueChest()),
    ANSWER(MailRecordsA, MailRecords()),
    ANSWER(ReceveiMailRewardA, ReceveiMailReward(MainClient::All)),
    ANSWER(ReceveiFriendMailRewardA, ReceveiFriendMailReward(MainClient::All)),
    ANSWER(RefreshDailyTaskA, RefreshTask()),
    ANSWER(PickTaskChestA, PickTaskChest(false)),
    ANSWER(AchievementA, GetAchievement()),
    ANSWER(ReceiveSignA, ReceiveSign(true)),
    ANSWER(GetOnHookRewardsA, GetOnHookReward()),
    ANSWER(GetActiveInfoA, GetActiveInfo()),
    ANSWER(ClanInfoA, ClanData("1")),
    ANSWER(SearchClanA, SearchClan("", 0, 0, 0, false)),
    ANSWER(GetPlayer4ClanA, IGetPlayer4Clan(1)),
    ANSWER(QuickJoinClanA, QuickJoinClan()),
    ANSWER(LeaveClanA, LeaveClan()),
    ANSWER(DonateA, Donate(1)),
    ANSWER(GetFriendsListA, GetFriendsList("")),
    ANSWER(SearchClanMatchRoomA, SearchClanMatchRoom()),
};

/// Mostly small, so that ids meet, and otherwise at the limits.
template <class Number>
Number NumberFrom(FuzzedDataProvider& input) {
    using Limits = std::numeric_limits<Number>;
    // 1 stands three times among the twelve, because it is the id that StartAsClanMember gives to
    // the player, the ship, the captain and the clan member.
    return input.PickValueInArray<Number>({0, 1, 1, 1, 2, 3, 4, 5, 99, -1, Limits::max(), Limits::min()});
}

// Joins up to six pieces with commas and puts none after the last: "1", "" and "x" give "1,,x",
// and a count of 0 gives an empty string. Of the long numbers, the first is the largest int32 and
// the second no longer fits in one.
std::string RecordFrom(FuzzedDataProvider& input) {
    std::string record;
    for (int count = input.ConsumeIntegralInRange(0, 6); count > 0; --count) {
        record += input.PickValueInArray({"1", "0", "2", "-1", "", "x", "2147483647", "99999999999"});
        record += count > 1 ? "," : "";
    }
    return record;
}

void Fill(Message& message, FuzzedDataProvider& input);

// Adds to a repeated field and overwrites a single one. Working by reflection, it needs no code
// for a new message type.
void AddValue(Message& message, const FieldDescriptor* field, FuzzedDataProvider& input) {
    const google::protobuf::Reflection& fields = *message.GetReflection();
// Both branches are void calls, so a case can return the whole expression.
#define PUT(Kind, value)                                                                                               \
    (field->is_repeated() ? fields.Add##Kind(&message, field, value) : fields.Set##Kind(&message, field, value))
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return PUT(Int32, NumberFrom<int32_t>(input));
    case FieldDescriptor::CPPTYPE_INT64:
        return PUT(Int64, NumberFrom<int64_t>(input));
    case FieldDescriptor::CPPTYPE_BOOL:
        return PUT(Bool, input.ConsumeBool());
    case FieldDescriptor::CPPTYPE_ENUM:
        // Reaches one past either end: an enum with the values 0 to 3 also gets -1 and 4.
        return PUT(EnumValue, input.ConsumeIntegralInRange(-1, field->enum_type()->value_count()));
    case FieldDescriptor::CPPTYPE_STRING:
        return PUT(String, RecordFrom(input));
    case FieldDescriptor::CPPTYPE_MESSAGE:
        // The parent message owns the nested one, which is filled in place.
        return Fill(field->is_repeated() ? *fields.AddMessage(&message, field)
                                         : *fields.MutableMessage(&message, field),
                    input);
    // Unsigned and floating-point fields stay unset and use up no value bytes.
    default:
        return;
    }
#undef PUT
}

void Fill(Message& message, FuzzedDataProvider& input) {
    for (int index = 0; index < message.GetDescriptor()->field_count(); ++index) {
        // A count of 0 leaves the field unset; a count of 2 gives a repeated field two entries and
        // sets a single one twice. Once the input is used up, the provider returns the lower
        // bound, here 0, and this is what ends the recursion in messages that contain themselves.
        for (int count = input.ConsumeIntegralInRange(0, 2); count > 0; --count) {
            AddValue(message, message.GetDescriptor()->field(index), input);
        }
    }
}

std::string PayloadFrom(Msg::MsgType type, FuzzedDataProvider& input) {
    const auto message = MsgTypes::Create(type);
    Fill(*message, input);
    // About one message in eight gets up to 16 stray bytes at its end. The test is for 7 and not
    // 0, because an exhausted input yields 0 and would otherwise always count as damaged.
    const bool damaged = input.ConsumeIntegralInRange(0, 7) == 7;
    return Common::PackMsg(*message, type) + (damaged ? input.ConsumeRandomLengthString(16) : "");
}

void SetUpOnce(const LoopbackPeer& peer) {
    setenv("SKARNELL_CONTENT", "tests/net/content", 1);
    Clock::MakeVirtual(0);
    // A null handler silences protobuf's own messages.
    google::protobuf::SetLogHandler(nullptr);
    Log::SetLevel(LogLevel::Error);
    // The abort turns a logged error into a crash that the fuzzer records with its input; the line
    // is printed first, or the reason would be lost.
    Log::Observe([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            fmt::print(stderr, "{}\n", line);
            std::abort();
        }
    });
    // Both clients are pointed at the one loopback peer before either is created or connects.
    GameConfig::MainServerPort = peer.Port();
    GameData::PVPServerHost = GameConfig::MainServerHost;
    GameData::PVPServerPort = peer.Port();
    const Ref<Node> root = Node::Create();
    // The clients must outlive this function, whose own reference to the root ends with it.
    root->KeepAlive();
    root->Add<MainClient>();
    root->Add<PVPClient>();
    root->Add<BattleInfo>();
}

// Runs before each input, so that these entries do not carry over from the last one. Everything
// here bears the id or tag 1, so that messages often speak of something the player has.
void StartAsClanMember() {
    GameData::InitMain();
    Rewards::Cards.clear();
    GameData::MyPlayerInfo = MakeShared<MyPlayer>(MyPlayer{.id = 1, .clanTag = "1"});
    GameData::AllShips[1] = MakeShared<MyShip>();
    GameData::AllCaptains[1] = MakeShared<MyCaptain>();
    GameData::MyClan = MakeShared<Msg::ShortClanData>();
    GameData::TempClan = MakeShared<Msg::ClanData>();
    GameData::TempClan->set_tag("1");
    GameData::TempClan->add_members()->set_id(1);
}

void Connect(LinkClient& link) {
    // The task moves on only as frames run, so frames are run, with no time passing, until its
    // handle reports the end.
    for (const TaskHandle connecting = link.Start(link.Connect()); connecting;) {
        Frame::Run(0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static because SetUpOnce writes its port into the settings only on the first input.
    static LoopbackPeer peer;
    if (!MainClient::Ins) {
        SetUpOnce(peer);
    }
    StartAsClanMember();
    // One input can hold several exchanges, and what an earlier message changed is still there for
    // the later ones.
    for (FuzzedDataProvider input(data, size); input.remaining_bytes() > 0;) {
        const Exchange& exchange = Exchanges[input.ConsumeIntegralInRange<size_t>(0, std::size(Exchanges) - 1)];
        // In this table TheBegin alone belongs to the battle client. The cast gives both branches
        // the common type LinkClient.
        LinkClient& link =
            exchange.Type == Msg::TheBegin ? static_cast<LinkClient&>(*PVPClient::Ins) : *MainClient::Ins;
        Connect(link);
        if (exchange.Request != nullptr) {
            exchange.Request();
        }
        try {
            link.OnMsgReceiveDo(PayloadFrom(exchange.Type, input));
        } catch (const std::exception&) {
            // The link's drain makes a warning of it.
        }
        // A message need not have settled the request, so what still waits is ended here and
        // cannot meet the next exchange's message.
        link.OpFuncs.EndRequests();
        Frame::Run(0);
        peer.Pump();
        // The peer outlives the input, so closed connections and whatever the clients sent would
        // otherwise pile up over a long run.
        std::erase_if(peer.Connections, [](const auto& connection) { return !connection.IsOpen(); });
        for (LoopbackPeer::Connection& connection : peer.Connections) {
            connection.Inbox.clear();
        }
    }
    return 0;
}
