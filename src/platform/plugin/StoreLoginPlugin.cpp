/*
 * Signs the player in to the store's game service and reports whether a usable profile came of it,
 * at once if already signed in, else from OnAuthenticated.
 */
#include "platform/plugin/StoreLoginPlugin.h"

#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "platform/local/GameService.h"

REGISTER(StoreLoginPlugin);

std::string StoreLoginPlugin::GetUid() {
    return GameService::PlayerId();
}

std::string StoreLoginPlugin::GetName() {
    return GameService::PlayerName();
}

void StoreLoginPlugin::LoginIn() {
    if (GameService::IsSignedIn()) {
        Log::Info("Welcome else {} id = {}", GetName(), GetUid());
        ReportProfile();
    } else if (!std::exchange(mWaitingForAuth, true)) {
        // Reached only if no sign-in was pending, as the exchange sets the flag while testing it.
        GameService::SignIn({this, &StoreLoginPlugin::OnAuthenticated});
    }
}

void StoreLoginPlugin::OnAuthenticated(bool succeeded) {
    // Cleared before reporting, so that Report may start another login.
    mWaitingForAuth = false;
    mStatusText = succeeded ? fmt::format("Welcome {} id = {}", GetName(), GetUid()) : "Authentication failed.";
    Log::Info("{}", mStatusText);
    ReportProfile();
}

void StoreLoginPlugin::ReportProfile() {
    Report(!GetName().empty() && !GetUid().empty());
}
