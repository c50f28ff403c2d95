/*
 * Lists what a chest may drop, as cards added under Content. Init walks the qualities from 4 down
 * to 1, skips those that CanDrop rejects, and adds cards for the unlocked ships or captains of the
 * others. Two arenas matter here: drop rates are read at the player's current arena, but unlocking
 * goes by the arena of the best score. Init only adds cards and clears none, so it expects a fresh
 * dialog.
 */
#include "ui/economy/shop/MayDropMgr.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/Chests.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/shop/PartNames.h"
#include "ui/menu/root/MenuMgr.h"

#include <array>

REGISTER(MayDropMgr);

namespace {

constexpr int PartsChest = 1;
constexpr int Qualities = 4;
constexpr std::string_view CannotDrop = "N";
constexpr std::array Modules = {Msg::MT_Armor, Msg::MT_Cannon, Msg::MT_Torpedo, Msg::MT_Horns};

/// Whether parts of that quality, from 1, can drop from the chest at the player's arena.
bool CanDrop(const Config::chest::Record& chest, int quality) {
    // The order has to follow the qualities, since quality 1 reads the first entry and quality 4
    // the last. Pointers spare copying the lists.
    const std::array rates = {&chest.ordinary_pices_dr(), &chest.rare_pices_dr(), &chest.epic_pices_dr(),
                              &chest.legend_pices_dr()};
    const auto& rate = *rates.at(quality - 1);
    // An empty list counts as no drop and is tested before an arena's entry is read from it.
    return !rate.empty() && Rules::AtArena(rate, GameData::MyArenaLv()) != CannotDrop;
}

} // namespace

void MayDropMgr::Init(int chestId) {
    const auto chest = CfgMgr::GetRecordById<Config::chest>(chestId);
    if (!chest) {
        Log::Warning("Chest {} has no row to preview", chestId);
        return;
    }
    // Taken from the best score, so a player who has dropped to a lower arena still sees what was
    // opened before.
    const int opened = GameData::GetArenaLvByScore(GameData::MyPlayerInfo->bestScore);
    const bool isParts = chest->type() == PartsChest;
    Tips->UpdateValue(isParts ? "[[shop_ship_chest_rules]]" : "[[shop_captain_chest_rules]]");
    // Counting down puts the rarest cards first, as cards are added in the order they are found.
    for (int quality = Qualities; quality >= 1; --quality) {
        if (!CanDrop(*chest, quality)) {
            continue;
        }
        if (isParts) {
            for (const auto& ship : CfgMgr::GetTable<Config::ships>()->records()) {
                // The unlocking arena itself counts: a ship of arena 5 is listed once the best
                // arena is 5.
                if (ship.quality() == quality && ship.unlock_arena() <= opened) {
                    AddShip(ship);
                }
            }
        } else {
            for (const auto& captain : CfgMgr::GetTable<Config::captains>()->records()) {
                if (captain.quality() == quality && captain.unlock_arena() <= opened) {
                    AddCaptain(captain);
                }
            }
        }
    }
}

void MayDropMgr::AddShip(const Config::ships::Record& ship) {
    // One ship yields four cards, which share its picture and background and differ in module icon
    // and name.
    for (const Msg::ModuleType module : Modules) {
        const Ref<Node> entry = ShipItem->Instantiate(Content);
        // The copy is switched on explicitly, so it shows even if its template is kept inactive.
        entry->SetActive(true);
        entry->Find<Image>("Image")->SetSprite(MenuMgr::Ins->GetShipSpr(ship.id() - 1));
        entry->Find<Image>("PartBg")->SetSprite(ShipResources::GetShipAttrBgSprByQ(ship.quality()));
        entry->Find<Image>("PartBg/AttrIcon")
            ->SetSprite(ShipResources::GetShipAttrSpr(module, ship.type(), ship.sub_batch()));
        // Two keys in one text: each is looked up on its own.
        entry->Find<Text>("Name")->SetText(LanguagesTool::Compose(ship.name()) +
                                           LanguagesTool::Compose(ModuleNameKey(module, ship.id())));
    }
}

void MayDropMgr::AddCaptain(const Config::captains::Record& captain) {
    const Ref<Node> entry = CaptainItem->Instantiate(Content);
    entry->SetActive(true);
    // The card sprites count from 0 and captain ids from 1, but the skill icon below is looked up
    // by the id itself.
    entry->Find<Image>("Image")->SetSprite(MenuMgr::Ins->GetCaptainCardSpr(captain.id() - 1));
    entry->Find<Image>("SkillBg")->SetSprite(ShipResources::GetCaptainSkillBgSprByQ(captain.quality()));
    entry->Find<Image>("SkillBg/SkillIcon")->SetSprite(ShipResources::GetCaptainSkillSprById(captain.id()));
    entry->Find<LanguageLabel>("Name")->Show(captain.name(), {});
}
