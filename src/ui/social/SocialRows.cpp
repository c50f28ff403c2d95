/*
 * Builds the name text and league badge for social rows, passing each name through Markup::Literal
 * apart from the added brackets.
 */
#include "ui/social/SocialRows.h"

#include "data/GameData.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "ui/menu/root/MenuMgr.h"

namespace SocialRows {

std::string NameOf(const MyFriend& player) {
    return NameOf(player.name, player.yiriName);
}

std::string NameOf(const std::string& name, const std::string& platformName) {
    if (platformName.empty()) {
        return Markup::Literal(name);
    }
    return Markup::Literal(name) + "(" + Markup::Literal(platformName) + ")";
}

void ShowLeague(Image& icon, int score) {
    // Levels count from one and sprites from zero, so level 1 takes sprite 0.
    icon.SetSprite(MenuMgr::Ins->GetRankSprsSpr(GameData::GetArenaLvByScore(score) - 1));
}

} // namespace SocialRows
