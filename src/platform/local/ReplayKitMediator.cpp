/*
 * Keeps the outcome of a broadcast that OnBroadcastCallback is told of, and runs the start
 * callback on success; the replay command has no effect.
 */
#include "platform/local/ReplayKitMediator.h"

#include "engine/core/Log.h"
#include "engine/os/Window.h"
#include "engine/scene/Register.h"

REGISTER(ReplayKitMediator);

void ReplayKitMediator::OnCreate() {
    // The first one created stays the shared instance while it exists, and later ones do not
    // replace it.
    if (!instance) {
        instance = this;
    }
}

void ReplayKitMediator::OnStart() {
    CameraViewPt = {0, static_cast<float>(Window::Size().y)};
}

void ReplayKitMediator::OnReplayCommand(bool) {}

void ReplayKitMediator::OnBroadcastCallback(bool hasStarted, const std::string& errorMessage) {
    Log::Info("hasStarted = {}, IsPlaying() = {}", hasStarted, IsPlaying());
    lastError = errorMessage;
    broadcastcallback = fmt::format("hasStarted = {}", hasStarted);
    if (hasStarted) {
        if (StartSuccessCallback) {
            StartSuccessCallback();
        }
    } else {
        // A failed start withdraws both wishes.
        IsShowCamera = false;
        IsShowMicrophone = false;
    }
    IsWaitStart = false;
}
