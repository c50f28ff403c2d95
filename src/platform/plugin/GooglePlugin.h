#pragma once

#include "platform/plugin/StoreLoginPlugin.h"

/// The login to the Android store's game service, which the player can bind as a second account.
class GooglePlugin : public StoreLoginPlugin {
public:
    static Ref<GooglePlugin> Instance() { return instance; }

    /// Set it before `LoginIn`.
    Callback<bool> GPLoginResult;

private:
    REFLECT(GooglePlugin, StoreLoginPlugin);

    void OnCreate() override;
    void Report(bool success) override { GPLoginResult(success); }

    static inline Ref<GooglePlugin> instance;
};
