/*
 * Builds the servers over one set of options, tables and stores, opens their ports, and drives
 * them all from Pump. Each port is written back to the options, so that a requested 0 becomes the
 * port in use. A pump sets the clock, handles traffic, and then runs the battles' clock before the
 * lobby's.
 */
#include "server/LocalServer.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "server/WorldClock.h"
#include "server/lobby/Seeding.h"
#include "server/world/PlayerText.h"

#include <random>

namespace Server {

// Members are built in the order of their declaration, so `battles` gets a reference to a lobby
// that does not exist yet, and its constructor must not call it. The network comes last and so is
// destroyed first, while the servers that its links use still stand.
LocalServer::LocalServer(ServerOptions settings)
    : options(std::move(settings)),
      tables(Tables::BuiltIn()),
      random(options.Seed.value_or(std::random_device()())),
      database(options.DataFolder / "accounts.sqlite"),
      accounts(database, PlayerText::NameKey),
      records(database, PlayerText::NameKey),
      updates(options),
      battles(options, tables, lobby),
      lobby(options, tables, random, database, accounts, records, battles),
      voice([this](const std::string& room) { return battles.KnowsVoiceRoom(room); }),
      payments(lobby.Game()) {
    WorldClock::SetOffset(options.TimeOffsetSeconds);
    {
        Database::Batch batch(database);
        Seeding::Plant(lobby.Game(), options.SeededPlayers);
        batch.Commit();
    }
    battles.CountClosingsIn(network.Closings());
    network.CountOpenFiles(options.OpenFiles);
    if (options.MaxWaitingLinks) {
        // Raised to 1 before the cast, since -1 as a size_t would be an enormous limit.
        network.LimitWaiting(static_cast<size_t>(std::max(*options.MaxWaitingLinks, 1)));
    }
    options.UpdatePort = network.Listen(options.Address, options.UpdatePort, updates);
    options.MainPort = network.Listen(options.Address, options.MainPort, lobby);
    options.BattlePort = network.Listen(options.Address, options.BattlePort, battles);
    options.PayPort = network.Listen(options.Address, options.PayPort, payments);
    // Only the voice port may fail; a fault from the ports above leaves the constructor.
    try {
        options.VoicePort = network.Listen(options.Address, options.VoicePort, voice);
    } catch (const std::runtime_error& fault) {
        Log::Warning("{}. Running without voice chat.", fault.what());
        options.VoicePort = 0;
    }
}

LocalServer::~LocalServer() {
    // While its parts stand, so that what they gathered is written once, and before the links that close with it.
    Contain(nullptr, "the lines gathered as the server stops", [&] {
        lobby.LogGathered();
        network.Closings().ReportGathered(network.Waiting());
    });
}

void LocalServer::Pump(double waitSeconds) {
    WorldClock::SetOffset(options.TimeOffsetSeconds);
    network.Poll(waitSeconds);
    Contain(nullptr, "the battle server's clock", [&] { battles.Tick(); });
    // After the battles' tick, which notes the rooms that ended, so the relay hears of them in the
    // same pump.
    for (const std::string& ended : battles.TakeEndedVoiceRooms()) {
        voice.BattleEnded(ended);
    }
    Contain(nullptr, "the main server's clock", [&] { lobby.Tick(); });
}

} // namespace Server
