/*
 * Writes the "[[ver]]" tag, a colon and the app's version into the label once, at start.
 */
#include "ui/startup/login/LoginVer.h"

#include "data/GameConfig.h"
#include "engine/scene/Register.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(LoginVer);

void LoginVer::OnStart() {
    Get<LanguageLabel>()->UpdateValue("[[ver]]:" + GameConfig::AppVersion);
}
