/*
 * Joins a battle on the battle server, passes incoming messages on and reports the loss of the
 * link. A request carries a merge function that writes the answer into the shared battle state, or
 * raises a signal, while the answer is being dispatched and so before the waiting task goes on. On
 * a headless host `AIH` has to finish before `Ready`, which sends the id of the player that `AIH`
 * puts in place.
 */
#include "net/PVPClient.h"

#include "data/GameData.h"
#include "data/Presence.h"
#include "data/account/AttributionMgr.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"

#include <algorithm>

REGISTER(PVPClient);

/// The one request whose answer does not follow from its name.
template <>
struct MsgTypes::Answer<Msg::Ready> {
    using Type = Msg::Begin;
};

namespace {

/// A ping that is outstanding for longer than this starts to show in the battle's network bars.
constexpr int PingGraceMilliseconds = 1000;

void MergeBegin(const Msg::Begin& begin) {
    if (!begin.ok()) {
        return;
    }
    // The server gives the battle's age, so this is the moment on the local clock at which it
    // stood at zero: with a servertime of 5000 it lies five seconds back.
    GameData::SubTime = DateTime::Now() - Duration::FromMilliseconds(static_cast<double>(begin.servertime()));
    BattleInfo::Ins->MergeMsg(begin);
    AttributionMgr::SendEvent(GameData::IsGuildBattle ? AttributionMgr::TeamBattleBegin
                                                      : AttributionMgr::PersonalBattleBegin);
    AttributionMgr::SendEvent(AttributionMgr::PlayerBattleCnt);
}

void MergeHostedBattle(const Msg::AIHA& answer) {
    GameData::Mode = answer.mode();
    GameData::MapID = answer.mapid();
    GameData::RoomID = answer.roomid();
    // A new object replaces the old player, so whatever is not copied here starts from the
    // defaults of `MyPlayer`.
    const auto player = MakeShared<MyPlayer>();
    player->id = answer.player().id();
    player->name = answer.player().name();
    player->score = answer.player().score();
    player->region = answer.player().region();
    GameData::MyPlayerInfo = player;
}

void ShowRecords(const Msg::BattleRecordsA& answer) {
    Presence::Battle.ShowBattleRecords.Raise(answer);
}

} // namespace

void PVPClient::OnCreate() {
    LinkClient::OnCreate();
    Ins = this;
}

// False means that the server answered and refused. If the link is lost instead, the task ends at
// the `co_await` and returns nothing.
Task<bool> PVPClient::Ready() {
    Msg::Ready request;
    request.set_playerid(GameData::MyPlayerInfo->id);
    const auto begin = co_await DoRequest(request, MergeBegin);
    co_return begin.ok();
}

Task<> PVPClient::AIH() {
    co_await DoRequest(Msg::AIHR(), MergeHostedBattle);
}

Task<> PVPClient::BattleRecords() {
    co_await DoRequest(Msg::BattleRecordsR(), ShowRecords);
}

void PVPClient::SendLock(int64_t sender, int64_t target) {
    Msg::SyncLock lock;
    lock.set_senderid(sender);
    lock.set_targetid(target);
    Send(lock);
}

float PVPClient::CalDelay(int64_t sendTime) {
    // The subtraction is done in double because a float cannot tell neighbouring millisecond
    // stamps of this size apart. Stamps 250 apart give 0.25.
    return static_cast<float>(static_cast<double>(GameData::GetNowTimeStamp()) - static_cast<double>(sendTime)) / 1000;
}

void PVPClient::OnMsgReceiveDo(std::string_view payload) {
    const Msg::MsgType type = Common::UnpackMsgType(payload);
    // This has to be asked before `Dispatch`, which takes the request out of the queue even when
    // it then throws.
    const bool opensBattle = (type == Msg::TheBegin || type == Msg::TheAIHA) && OpFuncs.IsExpected(type);
    try {
        OpFuncs.Dispatch(type, payload);
    } catch (const std::exception&) {
        // The task that waited has ended, and the pings would keep a link alive on which no battle ever begins.
        if (opensBattle) {
            Disconnect();
        }
        throw;
    }
}

LinkClient::Endpoint PVPClient::Server() const {
    return {GameData::PVPServerHost, GameData::PVPServerPort};
}

void PVPClient::OnDisconnectDo() {
    Log::Info("与战斗服断开连接");
    OnDisconnected.Raise();
}

void PVPClient::OnPingTick(int sinceSent) {
    // A tick can raise the shown ping but not lower it: 1300 ms of waiting gives at least 300,
    // while 800 gives -200 and changes nothing. The answer, when it comes, overwrites the value in
    // `OnPing`.
    Ping = std::max(Ping, sinceSent - PingGraceMilliseconds);
}
