/*
 * Passes the fleet screens' questions and signals to the menu guide in `Presence`, with 0 or no
 * action when there is none.
 */
#include "ui/fleet/FleetGuide.h"

#include "data/GameData.h"
#include "data/Presence.h"

namespace FleetGuide {

int CurrentStep() {
    return GameData::IsGuide && Presence::MenuGuide.Exists() ? Presence::MenuGuide.Step : 0;
}

bool IsAt(int step) {
    return CurrentStep() == step;
}

// Unlike `CurrentStep`, this doesn't ask for `IsGuide`, so it can name a ship while the step reads
// 0.
int ShipId() {
    return Presence::MenuGuide.Exists() ? Presence::MenuGuide.ShipId : 0;
}

void NextStep(const Ref<Node>& target, int add) {
    if (Presence::MenuGuide.Exists()) {
        Presence::MenuGuide.NextStep.Raise(target, add);
    }
}

void SetTempTarget(const Ref<Node>& target) {
    Presence::MenuGuide.TempTarget = target;
}

void SendOverToServer() {
    if (Presence::MenuGuide.Exists()) {
        Presence::MenuGuide.SendOverToServer.Raise();
    }
}

} // namespace FleetGuide
