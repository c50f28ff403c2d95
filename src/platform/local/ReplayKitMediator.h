#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

/// Screen recording and broadcast. This edition has neither: nothing ever records, and the answers say so; only the
/// wishes for camera and microphone and the outcome of a broadcast that a platform would report are kept.
class ReplayKitMediator : public Component {
public:
    static inline Ref<ReplayKitMediator> instance;

    bool IsPlaying() const { return false; }
    bool IsOpenCamera() const { return false; }
    void SetOpenCamera(bool value) { IsShowCamera = value; }
    bool IsOpenMicrophone() const { return false; }
    void SetOpenMicrophone(bool value) { IsShowMicrophone = value; }
    void OnReplayCommand(bool isOpenOrClose);
    void OnBroadcastCallback(bool hasStarted, const std::string& errorMessage);

    std::string lastError;
    std::string broadcastcallback;
    Callback<> StartSuccessCallback;
    Vec2 CameraViewPt{0};
    bool IsWaitStart = false;
    bool is_first_show = true;
    bool IsShowCamera = true;
    bool IsShowMicrophone = true;

private:
    REFLECT(ReplayKitMediator, Component);

    void OnCreate() override;
    void OnStart() override;
};
