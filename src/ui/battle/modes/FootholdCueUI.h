#pragma once

#include "ui/battle/modes/ObjectivePointer.h"

class StrongholdUI;

/// Points to the stronghold, and repeats how far its capture has come.
class FootholdCueUI : public ObjectivePointer {
public:
    void OnStart() override;
    void OnAfterFrame() override;

private:
    REFLECT(FootholdCueUI, ObjectivePointer, Fields(FlagOk, FlagProcess));

    Ref<Node> FlagOk;
    Ref<Image> FlagProcess;
    Ref<StrongholdUI> SyncStronghold;
};
