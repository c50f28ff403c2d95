/*
 * Outlives scene changes and repeats its settings on each frame, so that a camera or audio manager
 * which arrives with a later scene is caught too.
 */
#include "ui/startup/loading/HostTask.h"

#include "assets/sound/AudioMgr.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"

REGISTER(HostTask);

void HostTask::OnCreate() {
    GetNode()->KeepAlive();
}

void HostTask::OnFrame() {
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->Sees = {};
    }
    if (AudioMgr::Ins) {
        AudioMgr::Ins->BackgroundMute = true;
        AudioMgr::Ins->EffectMute = true;
    }
}
