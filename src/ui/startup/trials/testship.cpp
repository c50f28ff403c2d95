/*
 * Registers the component `testship`, which has no methods of its own.
 */
#include "ui/startup/trials/testship.h"

#include "engine/scene/Register.h"

REGISTER(testship);
