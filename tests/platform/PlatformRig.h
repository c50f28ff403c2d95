#pragma once

#include "platform/nerio/Codes.h"
#include "tests/rig/Rig.h"

class MorvanePlugin;

/// One device with the platform's services running on the local stand-ins, and no game above them.
class PlatformRig : public Rig, public Object {
public:
    explicit PlatformRig(const RigSettings& settings = {});
    ~PlatformRig() override;

    /// Logs in through the panel, as a new or a known account, and waits until the friends have arrived.
    void LogIn(Nerio::ePlatform platform, const std::string& name);

    /// Hands the bridge a text as the adapter would, and lets it be dispatched.
    void Deliver(std::string_view json);

    Ref<MorvanePlugin> Plugin;
    /// Each as the login type, a colon and the message.
    std::vector<std::string> LoginResults;
};
