#pragma once

#include "engine/scene/Component.h"

/// Plays a sound at its node when that first appears.
class PlaySoundOnStart : public Component {
public:
    std::string audioID;

private:
    REFLECT(PlaySoundOnStart, Component, Fields(audioID));

    void OnStart() override;
};
