#include "platform/device/ShareCodeMgr.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "platform/plugin/MorvanePlugin.h"

REGISTER(ShareCodeMgr);

namespace {

constexpr int MessengerLogin = 1;

} // namespace

// Chosen once: a later change of login leaves the picture as it is.
void ShareCodeMgr::OnStart() {
    const bool isMessenger = MorvanePlugin::Instance()->LoginType() == MessengerLogin;
    Get<Image>()->SetSprite(isMessenger ? ForVexu : ForTavi);
}
