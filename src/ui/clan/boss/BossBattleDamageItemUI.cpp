/*
 * Draws one entry of the boss ranking and opens that member's profile on a tap. A list row comes
 * in by index through `Init`, which reads the entry from the open boss page; the page's own row
 * calls `Show` directly with an entry built for it.
 */
#include "ui/clan/boss/BossBattleDamageItemUI.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/clan/boss/BossBattleSceneMgr.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/widgets/AvatarMgr.h"

#include <fmt/format.h>

REGISTER(BossBattleDamageItemUI);

void BossBattleDamageItemUI::Init(int index) {
    const Ref<BossBattleSceneMgr> page = BossBattleSceneMgr::Ins;
    // With no page open, or an index outside the ranking, the row keeps what it showed before.
    if (!page || index < 0 || index >= std::ssize(page->Members)) {
        return;
    }
    Show(page->Members.at(index), index + 1);
}

void BossBattleDamageItemUI::Show(const Msg::Player4BossRank& member, int place) {
    Member = member;
    if (Bg) {
        Bg->SetSprite(GameData::IsMe(member.id()) ? SelfItemBg : ItemBg);
    }
    RankText->SetText(place > 0 ? std::to_string(place) : "-");
    const Ref<BossBattleSceneMgr> page = BossBattleSceneMgr::Ins;
    // With three colours, places 1 to 3 take entries 0 to 2; place 0 and places beyond stay white.
    const bool medalled = page && place >= 1 && place <= std::ssize(page->RankColors);
    RankText->SetColor(medalled ? page->RankColors.at(place - 1) : Color::White);
    AvatarMgr::AddAvatarMgr(member.region(), Avatar);
    LvIcon->SetSprite(Sprite::Find(fmt::format("leagues/league{}", GameData::GetArenaLvByScore(member.score()))));
    PlayerName->SetLiteral(member.name());
    Damage->SetText(BossBattleSceneMgr::ThousandsText(member.damage()));
}

void BossBattleDamageItemUI::Onclick() {
    Audio::Play(SoundMgr::ButtonOn);
    PlayerInfoSceneMgr::Open(Member.id());
}
