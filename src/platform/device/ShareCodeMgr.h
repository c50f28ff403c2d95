#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Sprite;

/// The code on a shared picture, which leads to the game on the service that the player logged in with.
class ShareCodeMgr : public Component {
public:
    void OnStart() override;

private:
    REFLECT(ShareCodeMgr, Component, Fields(ForTavi, ForVexu));

    Shared<Sprite> ForTavi; ///< For the IM service, and any login but the messenger's.
    Shared<Sprite> ForVexu; ///< For the messenger.
};
