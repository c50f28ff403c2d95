#include "platform/local/GameService.h"

#include "engine/os/Device.h"
#include "platform/local/SystemPanel.h"

namespace {

bool isSignedIn = false;

} // namespace

bool GameService::IsSignedIn() {
    return isSignedIn;
}

std::string GameService::PlayerId() {
    return isSignedIn ? "local-" + Device::UniqueId() : "";
}

std::string GameService::PlayerName() {
    return isSignedIn ? Device::Name() : "";
}

void GameService::SignIn(Callback<bool> onAnswer) {
    const PanelRequest panel{.Title = "[[local_service_title]]",
                             .Icon = "icons/trophy",
                             .Text = "[[local_service_text]]",
                             .Detail = Device::Name(),
                             .Confirm = "[[local_service_confirm]]",
                             .Cancel = "[[local_cancel]]"};
    const auto onChoice = [onAnswer](const std::string& choice, const std::string&) {
        isSignedIn = choice == PanelRequest::Confirmed;
        onAnswer(isSignedIn);
    };
    SystemPanel::Show(panel, {Object::Forever(), onChoice});
}
