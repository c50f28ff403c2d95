#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "ui/menu/hooks/Hook.h"

class ShopSceneMgr;
class Sprite;

/// The shop's panels that the menu opens it at, by their index.
enum ShopTab { GoldTab = 3, DiamondTab, TokenTab };

/// What "PromotionDialog" shows: a shop promotion by its index, or the first-purchase offer of a token pack by its id.
enum class PromotionKind { ShopPromotion, TokenPack };

/// What the menu asks of the screens of the economy: the shop, the chests and the purchases.
struct EconomyScreens {
    /// Fills the shop that has just been opened, scrolled to that panel, and gives its manager.
    Hook<Ref<ShopSceneMgr>(const Ref<Node>& panel, int index)> InitShop{"InitShop"};
    /// Scrolls the open shop to that panel.
    Hook<void(const Ref<ShopSceneMgr>& shop, int index)> ScrollShop{"ScrollShop"};
    /// Shows the shop's parts of the day for the ship of that table id.
    Hook<void(const Ref<Node>& dialog, int shipId)> InitDailyParts{"InitDailyParts"};

    /// Shows the battle chest of that slot, from 1, on the dialog that offers to open it.
    Hook<void(const Ref<Node>& dialog, int index)> InitChestDialog{"InitChestDialog"};
    /// Closes the dialog of a battle chest, if it is open, without its sound.
    Hook<void()> CloseChestDialogQuietly{"CloseChestDialogQuietly"};

    /// Shows what the chest of that table id holds on "BpBoxPanel", with that picture of it.
    Hook<void(const Ref<Node>& dialog, int chestId, const Shared<Sprite>& picture)> InitChestContents{
        "InitChestContents"};

    /// Describes the skin of that table id on "BpShipSkinDesDialog", as the pass describes its rewards.
    Hook<void(const Ref<Node>& dialog, int skinId)> InitSkinDes{"InitSkinDes"};

    /// Shows the monthly card's daily claim.
    Hook<void(const Ref<Node>& dialog)> InitVipClaim{"InitVipClaim"};
    /// Shows the monthly card as the shop offers it: to buy, or as bought.
    Hook<void(const Ref<Node>& dialog)> InitVipShop{"InitVipShop"};

    // The main panel
    /// Shows a promotion of that kind on "PromotionDialog".
    Hook<void(const Ref<Node>& dialog, PromotionKind kind, int index)> InitPromotion{"InitPromotion"};
    /// Shows the holiday sale of that `Config::onsale` id on "HolidayPromotionDialog".
    Hook<void(const Ref<Node>& dialog, int id)> InitHolidayPromotion{"InitHolidayPromotion"};
};

namespace MenuHooks {
inline EconomyScreens Economy;
} // namespace MenuHooks
