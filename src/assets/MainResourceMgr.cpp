#include "assets/MainResourceMgr.h"

#include "engine/scene/Register.h"
#include "engine/ui/draw/Sprite.h"

REGISTER(MainResourceMgr);
