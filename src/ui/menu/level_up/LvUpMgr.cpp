/*
 * Fills the panel from the player's arena level, which must already be the new one when OnCreate
 * runs. It first shows the arena below, then lists the ships and captains whose unlock_arena
 * equals the new level, and ChangeIcon later swaps in the new emblem. MenuMgr::Ins must exist,
 * since it supplies the pictures.
 */
#include "ui/menu/level_up/LvUpMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/Sprite.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/Unlocks.h"

REGISTER(LvUpMgr);

void LvUpMgr::OnCreate() {
    // The base version starts the rays and locks the captain, which this override would otherwise
    // lose.
    Celebration::OnCreate();
    const int arena = GameData::MyArenaLv();
    // Arena 5 starts with the emblem of 4; arena 1 has none below it and starts with its own.
    ShowArena(std::max(arena - 1, 1));
    // Equality, not "at least": the tip shows only on reaching that very arena.
    UnlockMode3Tips->SetActive(arena == Unlocks::Thresholds()->battle3());
    for (const auto& [id, owned] : GameData::AllShips) {
        if (const auto ship = CfgMgr::GetRecordById<Config::ships>(id); ship && ship->unlock_arena() == arena) {
            AddItem(ShipItem, ShipBgSprs, ship->quality(), MenuMgr::Ins->GetShipSpr(id - 1), ship->name());
        }
    }
    for (const auto& [id, owned] : GameData::AllCaptains) {
        const auto captain = CfgMgr::GetRecordById<Config::captains>(id);
        if (captain && captain->unlock_arena() == arena) {
            AddItem(CaptainItem, CaptainBgSprs, captain->quality(), MenuMgr::Ins->GetCaptainCardSpr(id - 1),
                    fmt::format("[[captain{}]]", id));
        }
    }
    Audio::Play(SoundMgr::LvUp);
}

void LvUpMgr::ChangeIcon() {
    ShowArena(GameData::MyArenaLv());
}

void LvUpMgr::PlaySound2() {
    Audio::Play(SoundMgr::LvUp2);
}

void LvUpMgr::ShowArena(int arena) {
    // Arenas count from 1 and the emblems from 0, so arena 5 takes index 4.
    Icon->SetSprite(MenuMgr::Ins->GetRankSprsSpr(arena - 1));
    ArenaName->UpdateValue(fmt::format("[[league_lv{}]]", arena));
}

void LvUpMgr::AddItem(const Ref<Node>& original, const std::vector<Shared<Sprite>>& backgrounds, int quality,
                      const Shared<Sprite>& picture, std::string_view name) {
    const Ref<Node> item = original->Instantiate(ItemPanel);
    // Quality also counts from 1; a value outside the list makes at() throw.
    item->Find<Image>("Bg")->SetSprite(backgrounds.at(quality - 1));
    item->Find<Image>("Icon")->SetSprite(picture);
    const Ref<LanguageLabel> label = item->Find<LanguageLabel>("Name");
    label->UpdateValue(name);
    label->GetText()->SetColor(GameConfig::ShipNameColors.at(quality - 1));
}
