/*
 * Picks by child order the dialog that the back key reaches, in the layer created last.
 */
#include "ui/common/DialogLayer.h"

#include "engine/scene/Register.h"

REGISTER(DialogLayer);

bool DialogLayer::GivesBackKeyTo(const Node& dialog) {
    const int count = Ins ? Ins->GetNode()->ChildCount() : 0;
    return count == 0 || Ins->GetNode()->Child(count - 1) == &dialog;
}

void DialogLayer::OnCreate() {
    Ins = this;
}
