#include "engine/core/Log.h"
#include "engine/core/maths/Math.h"
#include "engine/core/time/Clock.h"
#include "server/links/Pings.h"
#include "server/lobby/Matchmaker.h"
#include "server/lobby/Progress.h"
#include "server/lobby/Seeding.h"
#include "server/lobby/requests/Requests.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

namespace Server {
namespace {

constexpr size_t MaxIdSize = 256;

/// How long a link whose wait in the queue is over is kept while its game pings: the player taps on when he looks up,
/// ticks the agreement and chooses how to log in, all on that link.
constexpr double SecondsKeptAfterWait = 5 * 60;
constexpr const char* Zone = "1";

// The client shows these as they stand: "Under maintenance", and "The account could not be verified".
constexpr const char* UnderMaintenance = "服务器维护中，请稍后再试。";
constexpr const char* NotVerified = "账号验证失败，请重新登录。";

std::string Digest(const std::string& token) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
    return {digest.begin(), digest.end()};
}

bool SameDigest(const std::string& left, const std::string& right) {
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

int QueueSecondsLeft(const Visitor& visitor) {
    const double waited = Clock::Monotonic() - visitor.Visit.QueuedAt.value_or(Clock::Monotonic());
    return std::max(0, CeilToInt(visitor.Game.Options.QueueSeconds - waited));
}

const Account& Register(World& world, const std::string& login, const std::string& token) {
    const PlayerId id = world.Players.NextId();
    Account account = NewAccount(world.Data, id, DefaultName(world.Data, world.Players, id));
    account.set_login(login);
    account.set_token_digest(Digest(token));
    if (world.Options.PrepareAccount) {
        world.Options.PrepareAccount(account);
    }
    const Account& added = world.Players.Add(std::move(account));
    Seeding::Welcome(world, added.player().id());
    return added;
}

/// The link stays open. A client that saw it break before it read the notice would reconnect and eject the other.
void Eject(World& world, Session& session) {
    session.Client.Send(Msg::OtherLogin());
    world.Sessions.SignOut(session);
}

/// An id that is new gets an account, which from then on opens only to the same token.
bool LogIn(const Visitor& visitor, const std::string& channel, const std::string& id, const std::string& token) {
    World& world = visitor.Game;
    if (world.Options.Maintenance || id.empty() || channel.size() + id.size() > MaxIdSize) {
        return false;
    }
    const std::string login = channel + "\n" + id;
    const Account* known = world.Players.FindByLogin(login);
    if (known != nullptr && !SameDigest(known->token_digest(), Digest(token))) {
        return false;
    }
    const PlayerId player = (known != nullptr ? *known : Register(world, login, token)).player().id();
    world.Players.Edit(player, [&](Account& account) { CompleteFleet(world.Data, account); });

    if (Session* earlier = world.SessionOf(player); earlier != nullptr && earlier != &visitor.Visit) {
        Eject(world, *earlier);
    }
    world.Matching.Leave(player);
    world.Sessions.SignIn(visitor.Visit, player);
    visitor.Visit.LoggedInAt = Clock::Monotonic();
    ScheduleSeaMonster(world, visitor.Visit);
    Log::Info("Player {} logged in", player);
    return true;
}

/// Were it closed, its game would connect again and be given the whole wait again.
void KeepAfterWait(const Visitor& visitor) {
    const std::optional<double> queuedAt = visitor.Visit.QueuedAt;
    if (queuedAt && Clock::Monotonic() < *queuedAt + visitor.Game.Options.QueueSeconds + SecondsKeptAfterWait) {
        visitor.Visit.Client.AllowWait(0);
    }
}

void Ping(const Visitor& visitor, const Msg::Ping& ping) {
    AnswerPing(visitor.Visit.Client, ping);
    KeepAfterWait(visitor);
}

void Queue(const Visitor& visitor, const Msg::QueuingR& request, Msg::QueuingA& answer) {
    // The game's login scene, which waits out the queue, then asks the version and waits for its player to tick the
    // agreement, all while it pings.
    visitor.Visit.Client.ShowNeed(Standing::LoggingIn);
    // A wait would send a player who only lost his link back to the login scene.
    if (visitor.Game.Players.Find(request.playerid()) != nullptr) {
        return;
    }
    // The wait is given once, from the first ask: a link that only asks again never logs in.
    if (!visitor.Visit.QueuedAt) {
        visitor.Visit.QueuedAt = Clock::Monotonic();
        visitor.Visit.Client.AllowWait(visitor.Game.Options.QueueSeconds);
    }
    answer.set_second(QueueSecondsLeft(visitor));
}

void CheckVersion(const Visitor&, const Msg::VerConfigR& request, Msg::VerConfigA& answer) {
    constexpr int ProtocolVersion = 0;
    answer.set_rlt(request.ver() == ProtocolVersion ? Msg::VerConfigA::Success : Msg::VerConfigA::Fail_NeedUpdate);
}

void SendTables(const Visitor& visitor, const Msg::TableR& request, Msg::TableA& answer) {
    if (request.tablenames_size() != request.oldversions_size() ||
        std::cmp_greater(request.tablenames_size(), TableSchema::Names().size())) {
        throw BadInput("a malformed list of tables");
    }
    const Tables& tables = visitor.Game.Data;
    for (int index = 0; index < request.tablenames_size(); ++index) {
        const std::string& name = request.tablenames(index);
        answer.add_tablenames(name);
        std::string& file = *answer.add_bytedatas();
        if (!tables.Contains(name)) {
            answer.add_rlts(Msg::TableA::NoTable);
        } else if (tables.Version(name) <= request.oldversions(index)) {
            answer.add_rlts(Msg::TableA::HasLatest);
        } else {
            answer.add_rlts(Msg::TableA::NeedUpdate);
            file = visitor.Game.ServedFiles.Of(tables, name);
        }
    }
}

void LogInByChannel(const Visitor& visitor, const Msg::ChannelLoginR& request, Msg::ChannelLoginA& answer) {
    answer.set_success(LogIn(visitor, std::string(ChannelLogin) + request.channeltype(), request.channeltoken(),
                             request.accesstoken()));
    if (answer.success()) {
        answer.set_zoneid(Zone);
        DeliverWaiting(visitor.Game, visitor.Visit);
    } else {
        answer.set_failreason(visitor.Game.Options.Maintenance ? UnderMaintenance : NotVerified);
    }
}

void LogInByDevice(const Visitor& visitor, const Msg::DeviceLoginR& request, Msg::DeviceLoginA& answer) {
    answer.set_success(LogIn(visitor, "device", request.deviceid(), request.uuid()));
}

void Bind(const Visitor& visitor, const Msg::ChannelBindR& request, Msg::ChannelBindA&) {
    if (request.channeltype() == "Logout") {
        visitor.Game.Sessions.SignOut(visitor.Visit);
    }
}

/// No store account is ever bound here, so none belongs to another player.
void CheckStoreAccount(const Visitor&, const Msg::ChannelValidR&, Msg::ChannelValidA& answer) {
    answer.set_isother(false);
}

void SendSettings(const Caller& caller, const Msg::SettingR&, Msg::SettingA& answer) {
    answer.set_matchsec(CeilToInt(caller.Game.Matching.WaitSeconds(caller.Player().score())));
}

} // namespace

void AddLoginRequests(Router& router) {
    router.Add(Ping);
    router.Add(Queue);
    router.Add(CheckVersion);
    router.Add(SendTables);
    router.Add(LogInByChannel);
    router.Add(LogInByDevice);
    router.Add(Bind);
    router.Add(CheckStoreAccount);
    router.Add(SendSettings);
}

} // namespace Server
