/*
 * Passes the screens' questions and moves on to the guide overlay through its presence record.
 * Reads fall back to 0 and moves raise no event while the overlay does not exist.
 */
#include "ui/widgets/MenuGuide.h"

#include "data/Presence.h"

namespace MenuGuide {

int CurrentStep() {
    return Presence::MenuGuide.Exists() ? Presence::MenuGuide.Step : 0;
}

// Without an overlay the current step is 0, so this is true for step 0 alone.
bool IsAt(int step) {
    return CurrentStep() == step;
}

int ShipId() {
    return Presence::MenuGuide.Exists() ? Presence::MenuGuide.ShipId : 0;
}

int CaptainId() {
    return Presence::MenuGuide.Exists() ? Presence::MenuGuide.CaptainId : 0;
}

void NextStep(const Ref<Node>& target, int add) {
    if (Presence::MenuGuide.Exists()) {
        Presence::MenuGuide.NextStep.Raise(target, add);
    }
}

void PreStep(const Ref<Node>& target, int sub) {
    if (Presence::MenuGuide.Exists()) {
        Presence::MenuGuide.PreStep.Raise(target, sub);
    }
}

void SendOverToServer() {
    if (Presence::MenuGuide.Exists()) {
        Presence::MenuGuide.SendOverToServer.Raise();
    }
}

void Hide() {
    if (Presence::MenuGuide.Exists()) {
        Presence::MenuGuide.Hide.Raise();
    }
}

void Reshow() {
    if (Presence::MenuGuide.Exists()) {
        Presence::MenuGuide.Reshow.Raise();
    }
}

void SetTempTarget(const Ref<Node>& target) {
    // Written without asking whether the overlay exists, so a target can be set before there is
    // one.
    Presence::MenuGuide.TempTarget = target;
}

} // namespace MenuGuide
