#include "app/scripts/LuaMono.h"

#include "engine/scene/Register.h"
#include "engine/script/FunctionField.h"

REGISTER(LuaMono);
