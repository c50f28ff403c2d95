/*
 * Shows a token amount as zero, counts it up to the full figure once the dialog's animation has
 * ended, and runs the caller's callback when the player closes it.
 */
#include "ui/fleet/TokenGainMgr.h"

#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/widgets/CountUp.h"

REGISTER(TokenGainMgr);

namespace {

constexpr float CountSeconds = 0.3f;

} // namespace

void TokenGainMgr::Init(int num, Callback<> closed) {
    Num = num;
    Closed = std::move(closed);
    NumText->Get<CountUp>()->Set(0);
    AnimationEndCallBack = {this, &TokenGainMgr::StartCount};
}

void TokenGainMgr::StartCount() {
    NumText->Get<CountUp>()->CountTo(Num, CountSeconds);
}

void TokenGainMgr::Close() {
    if (Animationing) {
        return;
    }
    Closed();
    CloseAnim();
}
