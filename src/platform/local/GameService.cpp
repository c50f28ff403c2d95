#include "platform/local/GameService.h"

#include "engine/os/Device.h"
#include "platform/local/SystemPanel.h"

namespace {

/// The device whose player signed in, or empty. A sign-in is the device's: another data folder is another device,
/// whose player has not signed in.
std::string signedInDevice;

/// A player's handle at the service, which it makes from the device: not the machine's own name, which is private.
std::string HandleOfDevice() {
    constexpr std::size_t Shown = 6;
    return "Sailor-" + Device::UniqueId().substr(0, Shown);
}

} // namespace

bool GameService::IsSignedIn() {
    return !signedInDevice.empty() && signedInDevice == Device::UniqueId();
}

std::string GameService::PlayerId() {
    return IsSignedIn() ? "local-" + Device::UniqueId() : "";
}

std::string GameService::PlayerName() {
    return IsSignedIn() ? HandleOfDevice() : "";
}

void GameService::SignIn(Callback<bool> onAnswer) {
    const PanelRequest panel{.Title = "[[local_service_title]]",
                             .Icon = "icons/trophy",
                             .Text = "[[local_service_text]]",
                             .Detail = HandleOfDevice(),
                             .Confirm = "[[local_service_confirm]]",
                             .Cancel = "[[local_cancel]]"};
    const auto onChoice = [onAnswer](const std::string& choice, const std::string&) {
        const bool agreed = choice == PanelRequest::Confirmed;
        signedInDevice = agreed ? Device::UniqueId() : "";
        onAnswer(agreed);
    };
    SystemPanel::Show(panel, {Object::Forever(), onChoice});
}
