/*
 * Starts a game server from the command line and runs it until it is told to stop. Main fills the
 * options with defaults, lets CLI11 overwrite them from the arguments and an optional
 * configuration file, and then either prints the public script key or serves. Serving is a single
 * loop that pumps the server and checks a flag set by the signal handler. The defaults must be in
 * place before parsing, and the options are moved into the server after it. An exception derived
 * from std::exception ends the program with a message and a failure code.
 */
#include "engine/core/files/Content.h"
#include "server/DataFolder.h"
#include "server/LocalServer.h"
#include "server/NewPlayerGuides.h"
#include "server/lobby/Seeding.h"

#include <CLI/CLI.hpp>
#include <array>
#include <csignal>
#include <fmt/format.h>

namespace {

constexpr const char* ConfigFileName = "skarnell-server.ini";

// Written by the signal handler and read by the loop in Serve; this type is one that a handler may
// store to without a data race in its own thread.
volatile std::sig_atomic_t stopping = 0;

// Binds each option to a field of the caller's struct by reference, so that struct has to outlive
// the parsing, and a field without an argument keeps the value it had.
void AddOptions(CLI::App& app, Server::ServerOptions& options) {
    const auto port = CLI::Range(0, 65535);
    // Has to come before the options are added: each one takes these settings over when it is
    // created, and later changes would not reach it.
    app.option_defaults()->always_capture_default();
    app.add_option("--data-dir", options.DataFolder, "Where the accounts, the packs and the script key are kept");
    app.add_option("--listen", options.Address, "The address to listen on; 0.0.0.0 lets other machines in");
    app.add_option("--update-port", options.UpdatePort, "0 takes any free port, here and below")->check(port);
    app.add_option("--main-port", options.MainPort)->check(port);
    app.add_option("--battle-port", options.BattlePort)->check(port);
    app.add_option("--voice-port", options.VoicePort)->check(port);
    app.add_option("--pay-port", options.PayPort)->check(port);

    app.add_flag("--maintenance", options.Maintenance, "Report maintenance and refuse logins");
    app.add_option("--time-offset", options.TimeOffsetSeconds,
                   "Seconds that the server's clock runs ahead of this machine's, to bring the next day sooner")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--obsolete", options.ObsoleteVersions, "App versions that have to update");
    app.add_option("--outdated", options.OutdatedVersions, "App versions that are offered an update");
    app.add_option("--store-url", options.StoreUrl, "The page on which the app is updated");
    app.add_option("--queue", options.QueueSeconds, "Seconds that each login waits")->check(CLI::NonNegativeNumber);
    app.add_option("--max-waiting-links", options.MaxWaitingLinks,
                   "Links not yet logged in that may be open at once; a quarter of the open-file limit if unset")
        ->check(CLI::PositiveNumber);
    // Takes any number of values, and a given list replaces the default guides instead of adding
    // to them.
    app.add_option("--guides", options.Guides, "The guides that a new player is led through")->expected(0, -1);
    app.add_option("--guide-mode", options.GuideMode, "Which first battle he gets")->check(CLI::Range(1, 2));

    // The range admits 0 as well as the modes that the help text lists.
    app.add_option("--mode", options.Mode,
                   "Pin the mode: 1 stronghold, 2 flag, 3 escort, 4 deathmatch, 5 star, 6 kill race, 7 free-for-all")
        ->check(CLI::Range(0, static_cast<int>(Server::Mode::FreeForAll)));
    app.add_option("--map", options.Map, "Pin the map")->check(CLI::NonNegativeNumber);
    app.add_option("--match-wait", options.MatchWaitSeconds, "Seconds that a room waits for more players");
    app.add_option("--seed", options.Seed, "Draw the same numbers on every run, in the lobby and in each battle");
    app.add_option("--battle-seed", options.BattleSeed, "Seed every battle and chapter run alike");
    app.add_option("--chest-adverts", options.ChestAdverts, "Adverts that may shorten each chest")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--chest-advert-cut", options.ChestAdvertCut, "The share of a chest's time that an advert cuts")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--seeded-players", options.SeededPlayers, "How many players the world has on its first start")
        ->check(CLI::NonNegativeNumber);
}

void Serve(Server::ServerOptions options) {
    // The handlers are installed before the server is built, so a signal during startup is
    // remembered and the loop below ends at its first check.
    for (const int signal : {SIGINT, SIGTERM}) {
        // The handler only sets the flag, since very little else is allowed inside one; the
        // shutdown itself happens in normal code.
        std::signal(signal, [](int) { stopping = 1; });
    }
    Server::LocalServer server(std::move(options));
    // The local options have been moved from, so the addresses and ports to print must be read
    // from the server.
    const Server::ServerOptions& used = server.Options();
    fmt::print("Listening on {}: update {}, main {}, battle {}, voice {}, payments {}\n", used.Address, used.UpdatePort,
               used.MainPort, used.BattlePort, used.VoicePort, used.PayPort);
    // Output to a pipe or file is buffered in blocks, so without the flush a program waiting for
    // this line might not see it while the server runs.
    std::fflush(stdout);
    // The flag is checked between pumps, so a stop takes effect once the current Pump returns. The
    // server is then destroyed on leaving the function.
    while (stopping == 0) {
        server.Pump(Server::LocalServer::PumpSeconds);
    }
}

} // namespace

int main(int argc, char** argv) {
    Server::ServerOptions options{.DataFolder = Server::DefaultDataFolder(),
                                  .UpdatePort = 20007,
                                  .MainPort = 21260,
                                  .BattlePort = 26722,
                                  .VoicePort = 21262,
                                  .PayPort = 21264,
                                  .AssetBundles = Content::Root() / "bundles",
                                  .Guides = {Server::FirstBattleGuide, Server::NamingGuide},
                                  .SeededPlayers = Server::Seeding::WorldPlayers};
    CLI::App app("Skarnell's update, main and battle servers, for one machine");
    AddOptions(app, options);
    // The path is fixed before the arguments are parsed, so `--data-dir` does not change where the
    // default file is looked for; `--config` does.
    app.set_config("--config", (Server::DefaultDataFolder() / ConfigFileName).string(),
                   "A file of these options, one `name = value` a line, read if it is there");
    bool printKey = false;
    app.add_flag("--print-script-key", printKey, "Print the public key of this server's scripts, and end");
    // Added before parsing so that these guides belong to the default list. Added afterwards, they
    // would be appended to a list that the user chose himself.
    options.Guides.insert(options.Guides.end(), Server::MenuGuides.begin(), Server::MenuGuides.end());
    // The macro returns from main by itself on a wrong argument or a request for help, so nothing
    // below runs in those cases.
    CLI11_PARSE(app, argc, argv);
    try {
        if (printKey) {
            // Uses the data folder as parsed, so the key belongs to the folder given by
            // `--data-dir`. No LocalServer is created on this path.
            fmt::print("{}\n", Server::PackShelf(options.DataFolder).PublicKey());
        } else {
            Serve(std::move(options));
        }
    } catch (const std::exception& fault) {
        fmt::print(stderr, "skarnell-server: {}\n", fault.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
