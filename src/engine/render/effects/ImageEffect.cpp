/*
 * Registers the component where `Material` is complete, not merely declared.
 */
#include "engine/render/effects/ImageEffect.h"

#include "engine/render/Material.h"
#include "engine/scene/Register.h"

REGISTER(ImageEffect);
