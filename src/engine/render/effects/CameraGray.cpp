/*
 * Registers the component, which adds no fields of its own.
 */
#include "engine/render/effects/CameraGray.h"

#include "engine/scene/Register.h"

REGISTER(CameraGray);
