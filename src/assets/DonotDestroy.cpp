#include "assets/DonotDestroy.h"

#include "engine/scene/Register.h"

REGISTER(DonotDestroy);

void DonotDestroy::OnCreate() {
    GetNode()->KeepAlive();
}
