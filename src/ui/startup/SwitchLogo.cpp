/*
 * Sets the sprite once, when the component is created.
 */
#include "ui/startup/SwitchLogo.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"

REGISTER(SwitchLogo);

void SwitchLogo::OnCreate() {
    Get<Image>()->SetSprite(AndroidLogo);
}
