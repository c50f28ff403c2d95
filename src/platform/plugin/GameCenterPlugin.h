#pragma once

#include "platform/plugin/StoreLoginPlugin.h"

/// The login to the other phone platform's game service.
class GameCenterPlugin : public StoreLoginPlugin {
public:
    static Ref<GameCenterPlugin> Instance() { return instance; }

    /// Set it before `LoginIn`.
    Callback<bool> GCLoginResult;

private:
    REFLECT(GameCenterPlugin, StoreLoginPlugin);

    void OnCreate() override;
    void Report(bool success) override { GCLoginResult(success); }

    static inline Ref<GameCenterPlugin> instance;
};
