#pragma once

#include "server/ServerOptions.h"
#include "server/links/Link.h"
#include "server/update/PackShelf.h"

#include <array>

namespace Server {

/// Answers the text commands that a client sends before it logs in.
class UpdateServer : public Service {
public:
    explicit UpdateServer(const ServerOptions& options)
        : options(options), shelf(options.DataFolder, options.AssetBundles) {}

    /// A command that the game sends, by its name and the number of its arguments, which ":" joins to it.
    struct Command {
        std::string_view Name;
        size_t Arguments = 0;
    };
    static constexpr std::array<Command, 6> Commands = {{
        {"ver_host", 2},
        {"store_url", 1},
        {"check_obsolete", 1},
        {"check_version", 3},
        {"check_asset", 3},
        {"check_alive", 1},
    }};

    /// The game's longest command, `check_asset` with its platform and two versions, takes under 60 bytes.
    static constexpr size_t LongestCommand = 256;

    void OnBody(Link& link, std::string_view body) override;
    size_t LargestBody() const override { return LongestCommand; }

private:
    std::string Answer(const Link& link, const std::vector<std::string>& command) const;
    char StandingOf(std::string_view appVersion) const;

    const ServerOptions& options;
    PackShelf shelf;
};

} // namespace Server
