#include "ui/economy/chests/ShowBoxDropRateMgr.h"

#include "engine/core/Log.h"
#include "engine/scene/ActionCall.h"
#include "engine/scene/Register.h"

REGISTER(ShowBoxDropRateMgr);

void ShowBoxDropRateMgr::OnClick() {
    const Ref<Node> holder = GetNode()->Parent();
    const Ref<Node> bubble = holder ? holder->Find("HelpBubble") : nullptr;
    if (!bubble) {
        Log::Warning("The drop-rate icon has no bubble beside it");
        return;
    }
    // A bubble that is still growing counts as shown: the tap sends it back.
    const bool show = bubble->LocalScale().x == 0;
    ActionCall::Resolve("ShowTips", *holder)({show});
}
