#pragma once

#include "engine/scene/Node.h"

/// The first scene of the headless AI host. It asks the battle server of the file "host" for a battle whose bots it is
/// to drive, and enters it. Whatever goes wrong ends the process.
class Loading2Mgr : public Component {
private:
    REFLECT(Loading2Mgr, Component, Fields(PvPBase));

    void OnCreate() override;
    void OnStart() override;
    Task<> IHost();
    Task<> IAutoDestroy();

    static void OnDisconnectDo();

    Ref<Node> PvPBase;
};
