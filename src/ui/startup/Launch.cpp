/*
 * Settles the configuration, opens the game's data and asks for the first scene. The order
 * matters: the settings are loaded first, so that the command line's options can then replace them
 * before anything else uses them.
 */
#include "ui/startup/Launch.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/strings/Parse.h"
#include "engine/os/Device.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scenes.h"
#include "ui/FeatureHooks.h"

namespace {

void UseUpdateServer(const std::string& address) {
    // The last colon separates the port. A missing colon, an empty host, or a port outside 1 to
    // 65535, such as 70000, throws before any setting is changed.
    const auto colon = address.rfind(':');
    const auto port = colon != std::string::npos ? TryParse<int>(address.substr(colon + 1)) : std::nullopt;
    if (colon == 0 || !port || *port < 1 || *port > std::numeric_limits<std::uint16_t>::max()) {
        throw std::runtime_error("The update server has to be given as HOST:PORT, not as " + address);
    }
    GameConfig::UpdateServerHost = address.substr(0, colon);
    GameConfig::UpdateServerPort = *port;
    GameConfig::MainServerHost = GameConfig::UpdateServerHost;
}

} // namespace

void Launch::Begin(const LaunchOptions& options) {
    GameConfig::Load(Device::DataFolder() / "config.txt");
    if (!options.UpdateServer.empty()) {
        UseUpdateServer(options.UpdateServer);
    }
    GameConfig::MainServerPort = options.MainPort.value_or(GameConfig::MainServerPort);

    CfgMgr::Open(Device::DataFolder(), GameConfig::AppVersion);
    GameData::Init();
    FillFeatureHooks();
    if (!options.Account.empty()) {
        GameConfig::StartAccount = options.Account;
    }
    // Without a display there is no start-up sequence to show, so it is skipped.
    Scenes::Load(Engine::IsHeadless() ? "loading2" : "boot");
}
