#pragma once

#include <optional>
#include <string>

/// What the command line can change. It holds over the settings of the data folder and of the environment.
struct LaunchOptions {
    /// "host:port". The main server is looked for on that host too.
    std::string UpdateServer;
    std::optional<int> MainPort;
    /// Starts as a returning user of that local account, who has accepted the agreement.
    std::string Account;
};

/// Starts the game on a running engine.
class Launch {
public:
    /// Reads the settings and asks for the first scene. Throws, with a line for the user, if an option is unusable.
    static void Begin(const LaunchOptions& options);
};
