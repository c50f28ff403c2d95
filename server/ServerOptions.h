#pragma once

#include "server/links/FileReserve.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Server {

class Account;

/// How the local server is set up. A port of 0 asks for any free one.
struct ServerOptions {
    std::filesystem::path DataFolder;
    std::string Address = "127.0.0.1";
    int UpdatePort = 0;
    int MainPort = 0;
    int BattlePort = 0;
    int VoicePort = 0;
    /// The payment service's stand-in, where a paid page settles its order.
    int PayPort = 0;

    bool Maintenance = false;

    /// A folder of bundles, a subfolder each, that makes the asset pack while the data folder holds none of its own.
    /// The program names the game's own; left empty, no pack is offered.
    std::filesystem::path AssetBundles;

    /// How far the server's clock runs ahead of the machine's (server/WorldClock.h). It may be changed while
    /// the server runs: the days, weeks and seasons move with it.
    std::int64_t TimeOffsetSeconds = 0;

    /// App versions, with or without their dots, that must update and that may.
    std::vector<std::string> ObsoleteVersions;
    std::vector<std::string> OutdatedVersions;
    std::string StoreUrl;

    /// Each new link waits this long in the login queue.
    int QueueSeconds = 0;

    /// How many links that have not yet logged in or begun their port's work may be open together; past it, one of
    /// them is closed for each new one, a link of the game's login scene last (Network::LimitWaiting). Unset, a quarter
    /// of the process's open-file limit. Read at the start.
    std::optional<int> MaxWaitingLinks;

    /// How the server counts its open files. The program counts as the kernel allows; the tests and the bench take the
    /// older kernels' way too. Read at the start.
    FileCount OpenFiles = FileCount::AsTheKernelAllows;

    /// The guides that a new player is led through, in order. Name only guides that the client has.
    std::vector<int> Guides;
    int GuideMode = 1;

    /// Pin what matching would otherwise draw; 0 leaves it free.
    int Mode = 0;
    int Map = 0;

    /// How long a room waits for more players before bots fill it. The tables say, unless this does.
    std::optional<double> MatchWaitSeconds;

    /// Seeds the lobby's generator, which draws what the logins, tasks, chests and the shop give. Each battle and
    /// chapter run has a generator of its own, which nothing in the lobby moves: while `BattleSeed` is set, every one
    /// that begins is seeded with it alike; otherwise the nth of the server's run is seeded from `Seed` and n, and
    /// without either from the device. Either may be changed while the server runs, for the battles to come.
    std::optional<std::uint64_t> Seed;
    std::optional<std::uint64_t> BattleSeed;

    /// Whether the shop's days may bring promotions; unset, they may. The test rig sets it off unless a test asks, so
    /// that the pop-ups after a login stay the same from one run to the next.
    std::optional<bool> Promotions;
    /// The same for the holiday sales, which run by the calendar.
    std::optional<bool> Holidays;
    /// The same for the first-purchase bonus of the token packs, which a new account has on every pack: held back,
    /// every pack counts as bought before.
    std::optional<bool> TokenPackBonus;

    /// How many adverts may shorten each battle chest's unlocking, and the share of its whole time that each cuts.
    int ChestAdverts = 3;
    double ChestAdvertCut = 0.25;
    /// How many players the seeded world has (server/lobby/Seeding.h), planted on the first start; 0 plants none. The
    /// program plants `Seeding::WorldPlayers`; a test asks for them.
    int SeededPlayers = 0;

    /// Runs on each new account before it is first stored.
    std::function<void(Account&)> PrepareAccount;
};

} // namespace Server
