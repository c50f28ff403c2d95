// Packs a folder for the local update server, which hands the pack to the next client that asks.

#include "server/DataFolder.h"
#include "server/update/PackShelf.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

// Parses the command line, then adds a data pack or replaces the asset pack in the shelf under the
// server's data folder. CLI11_PARSE returns from here on a bad command line or a help request, so
// the shelf is opened only after a sound parse. Exceptions thrown by the work end as one line on
// stderr and a failing exit code.
int main(int argc, char** argv) {
    std::filesystem::path dataFolder = Server::DefaultDataFolder();
    std::filesystem::path source;
    std::string appVersion;

    CLI::App app("Builds the packs of Skarnell's local update server");
    app.add_option("--data-dir", dataFolder, "The server's data folder")->capture_default_str();
    auto* data = app.add_subcommand("data", "Add the next data pack, signing its scripts and its patch");
    data->add_option("app-version", appVersion, "With its dots, as in 1.2.3")->required();
    auto* assets = app.add_subcommand("assets", "Replace the asset pack");
    for (auto* command : {data, assets}) {
        command->add_option("folder", source, "Its files become the pack")->required()->check(CLI::ExistingDirectory);
        // Lets --data-dir, which belongs to the parent, also stand after the subcommand.
        command->fallthrough();
    }
    // Exactly one subcommand must be given, so below, not data means assets.
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);

    try {
        const Server::PackShelf shelf(dataFolder);
        if (*data) {
            fmt::print("Data version {} of {}\n", shelf.AddDataPack(source, appVersion), appVersion);
        } else {
            shelf.SetAssetPack(source);
        }
    } catch (const std::exception& fault) {
        fmt::print(stderr, "skarnell-pack: {}\n", fault.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
