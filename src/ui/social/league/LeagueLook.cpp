/*
 * Builds an arena level's badge and name from the level number, and its score text from the arena
 * table.
 */
#include "ui/social/league/LeagueLook.h"

#include "config/CfgMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/Sprite.h"
#include "ui/common/language/LanguageLabel.h"

namespace LeagueLook {

std::string ThresholdText(int arenaLevel) {
    const auto arena = CfgMgr::GetRecordByLv<Config::arena>(arenaLevel);
    // A level without a row gives an empty text, which also clears an old threshold.
    return arena ? fmt::format("{}+", arena->score()) : "";
}

void Show(int arenaLevel, Image* badge, LanguageLabel* name, Text* threshold) {
    if (badge != nullptr) {
        // The level goes into the keys unchanged: 3 gives leagues/league3 here and league_lv3
        // below.
        badge->SetSprite(Sprite::Find(fmt::format("leagues/league{}", arenaLevel)));
    }
    if (name != nullptr) {
        name->Show(fmt::format("[[league_lv{}]]", arenaLevel), {});
    }
    if (threshold != nullptr) {
        threshold->SetText(ThresholdText(arenaLevel));
    }
}

} // namespace LeagueLook
