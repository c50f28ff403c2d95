#pragma once

#include "platform/local/PanelRequest.h"
#include "platform/local/nerio/AdapterHost.h"
#include "platform/local/nerio/LocalAccount.h"
#include "platform/nerio/Codes.h"

#include <functional>
#include <map>

using namespace Nerio;

#define NERIO_ENTRY_POINT(Result, name, parameters) NATIVE_EXPORT Result name parameters;
#include "platform/nerio/EntryPoints.inc"
#undef NERIO_ENTRY_POINT

/// The state of the local adapter, which stands in for the publisher's platform with files on this machine.
/// The game calls it on its main thread, and it answers on that same thread.
class Adapter {
public:
    using PanelAnswer = std::function<void(const std::string& choice, const std::string& typed)>;

    static Adapter& Instance();

    /// Sends a result to the game's handler of that name.
    void Notify(const char* method, int flag, Json result = Json::object()) const;

    /// Without a host, it answers at once as if the panel had been closed.
    void Ask(const PanelRequest& request, PanelAnswer onAnswer);

    bool IsLoggedInOn(ePlatform platform) const { return Player && Player->Platform == platform; }

    AdapterHost Host;
    Path SharedFolder;
    Path DeviceFolder;
    Path PagesFolder;
    SendToGame Bridge = nullptr;
    std::optional<LocalAccount> Player;
    std::map<int, PanelAnswer> OpenPanels;

private:
    int lastPanel = 0;
};

/// An absent text reads as an empty one.
inline std::string Given(NativeText text) {
    return text != nullptr ? text : "";
}

OwnedText HandOver(const std::string& text);
