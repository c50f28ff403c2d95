#pragma once

#include "config/Tables.h"
#include "server/ServerOptions.h"
#include "server/battle/BattleServer.h"
#include "server/links/Network.h"
#include "server/lobby/MainServer.h"
#include "server/pay/PayDesk.h"
#include "server/records/WorldRecords.h"
#include "server/store/Accounts.h"
#include "server/update/UpdateServer.h"
#include "server/voice/VoiceRelay.h"

namespace Server {

/// The update, main and battle servers, the voice relay and the payment stand-in as one object on one thread. It does
/// nothing between two calls of Pump, and takes its time from Clock, so a test can run it beside the client on the
/// virtual clock.
class LocalServer {
public:
    /// Throws, with a line fit to show, if the accounts cannot be read or a port other than the relay's is taken.
    explicit LocalServer(ServerOptions options);
    /// Logs what waits for its minute's line: the refusals, the repeated reports and the links closed.
    ~LocalServer();

    /// How long the program lets each Pump wait for traffic: the battles' clocks run at least this often, and a
    /// server with nothing to do wakes no more often than this.
    static constexpr double PumpSeconds = 0.02;

    /// Handles what has arrived, and what arrives for that long if told to wait, and then what has fallen due.
    void Pump(double waitSeconds = 0);

    /// The ports are the ones in use; the voice port is 0 without a relay. The other settings may be changed.
    ServerOptions& Options() { return options; }

    /// A table that is put here in a newer version is downloaded by the next client that logs in.
    Tables& ServedTables() { return tables; }
    Accounts& Players() { return accounts; }
    /// The lobby's: what the logins, tasks, chests and the shop draw. Each battle and chapter run draws from one of its
    /// own (`BattleServer::NewSeed`), which this one never moves.
    RandomGenerator& Random() { return random; }
    /// Clans, mail, friends, chats, rooms, rankings' history and event matches.
    WorldRecords& Records() { return records; }
    BattleServer& Battles() { return battles; }
    MainServer& Lobby() { return lobby; }
    Network& Links() { return network; }
    /// Where the accounts and records are stored.
    Database& Store() { return database; }

private:
    ServerOptions options;
    Tables tables;
    RandomGenerator random;
    Database database;
    Accounts accounts;
    WorldRecords records;
    UpdateServer updates;
    BattleServer battles;
    MainServer lobby;
    VoiceRelay voice;
    PayDesk payments;
    Network network;
};

} // namespace Server
