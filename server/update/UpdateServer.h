#pragma once

#include "server/ServerOptions.h"
#include "server/links/Link.h"
#include "server/update/PackShelf.h"

namespace Server {

/// Answers the text commands that a client sends before it logs in.
class UpdateServer : public Service {
public:
    explicit UpdateServer(const ServerOptions& options)
        : options(options), shelf(options.DataFolder, options.AssetBundles) {}

    void OnBody(Link& link, std::string_view body) override;

private:
    std::string Answer(const Link& link, const std::vector<std::string>& command) const;
    char StandingOf(std::string_view appVersion) const;

    const ServerOptions& options;
    PackShelf shelf;
};

} // namespace Server
