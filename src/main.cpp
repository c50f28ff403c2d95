#include "engine/os/Device.h"
#include "engine/runtime/Engine.h"
#include "ui/startup/Launch.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) try {
    LaunchOptions options;
    std::filesystem::path dataFolder = Device::DefaultDataFolder("skarnell");
    bool isHeadless = false;

    CLI::App command("Skarnell, a real-time naval battle game. It needs a server, such as skarnell-server.");
    command.add_option("--data-dir", dataFolder, "Where the settings, the accounts and the downloads are kept")
        ->capture_default_str();
    command.add_option("--update-server", options.UpdateServer, "The server to play on")->type_name("HOST:PORT");
    command.add_option("--main-port", options.MainPort, "The port of its main server")->check(CLI::Range(1, 65535));
    command.add_option("--account", options.Account, "Log in with that local account, which is made if it is new")
        ->type_name("NAME");
    command.add_flag("--headless", isHeadless,
                     "Drive the bots of one battle, without a window. The file \"host\" names the battle server");
    command.footer("Further settings are read from config.txt in the data folder: see docs/starting.md.");
    CLI11_PARSE(command, argc, argv);

    Engine engine({.Mode = isHeadless ? EngineMode::Headless : EngineMode::Windowed,
                   .Title = "Skarnell",
                   .DataFolder = std::filesystem::absolute(dataFolder)});
    Launch::Begin(options);
    engine.Run();
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    fmt::print(stderr, "skarnell: {}\n", fault.what());
    return EXIT_FAILURE;
}
