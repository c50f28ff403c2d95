#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

/// The base of the logins to the game service of a phone's store.
class StoreLoginPlugin : public Component {
public:
    /// Tells the result callback whether there is a player with a name and an id. While a login is under way it does
    /// nothing.
    void LoginIn();

    /// Empty while the player is not logged in.
    static std::string GetUid();
    static std::string GetName();

    std::string mStatusText = "Ready.";

protected:
    virtual void Report(bool success) = 0;

private:
    REFLECT(StoreLoginPlugin, Component, Actions(LoginIn));

    void OnAuthenticated(bool succeeded);
    void ReportProfile();

    bool mWaitingForAuth = false;
};
