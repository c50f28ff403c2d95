/*
 * Fills in the badge and name of the player's arena level on enabling; no score text is passed.
 */
#include "ui/social/league/LeagueState2Mgr.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/social/league/LeagueLook.h"

REGISTER(LeagueState2Mgr);

void LeagueState2Mgr::OnEnable() {
    LeagueLook::Show(GameData::MyArenaLv(), Icon.Get(), LvName.Get(), nullptr);
}
