#include "platform/local/GameService.h"

#include "engine/os/Device.h"
#include "platform/local/SystemPanel.h"

namespace {

bool isSignedIn = false;

/// A player's handle at the service, which it makes from the device: not the machine's own name, which is private.
std::string HandleOfDevice() {
    constexpr std::size_t Shown = 6;
    return "Sailor-" + Device::UniqueId().substr(0, Shown);
}

} // namespace

bool GameService::IsSignedIn() {
    return isSignedIn;
}

std::string GameService::PlayerId() {
    return isSignedIn ? "local-" + Device::UniqueId() : "";
}

std::string GameService::PlayerName() {
    return isSignedIn ? HandleOfDevice() : "";
}

void GameService::SignIn(Callback<bool> onAnswer) {
    const PanelRequest panel{.Title = "[[local_service_title]]",
                             .Icon = "icons/trophy",
                             .Text = "[[local_service_text]]",
                             .Detail = HandleOfDevice(),
                             .Confirm = "[[local_service_confirm]]",
                             .Cancel = "[[local_cancel]]"};
    const auto onChoice = [onAnswer](const std::string& choice, const std::string&) {
        isSignedIn = choice == PanelRequest::Confirmed;
        onAnswer(isSignedIn);
    };
    SystemPanel::Show(panel, {Object::Forever(), onChoice});
}
