#include "platform/adverts/OtherNetworks.h"

#include "engine/core/Log.h"
#include "engine/scene/Register.h"

REGISTER(IdleAdNetwork);
REGISTER(ADVideo);
REGISTER(ADNetwork2);
REGISTER(ADNetwork3);

void IdleAdNetwork::ShowAd() const {
    Log::Debug("ShowAd: {} has no adverts in this edition", Type().Name);
}
