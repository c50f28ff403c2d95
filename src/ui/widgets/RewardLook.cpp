/*
 * Turns a reward into a sprite, a text key and a quality by its kind, reading the config tables
 * for skins, ships, captains, crew and chests. Each of the three lookups first asks whether the
 * tables know the reward, and what follows relies on that, since the rows of skins, ships and
 * captains are then dereferenced without a test. Only the icon lookup logs an unknown reward, so a
 * view that asks for the icon, name and quality of one reward warns once. An icon that comes out
 * null ends as the fallback picture.
 */
#include "ui/widgets/RewardLook.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "engine/core/Log.h"
#include "engine/ui/draw/Sprite.h"
#include "rules/Kinds.h"
#include "rules/RewardNumberings.h"
#include "ui/common/art/CrewCardResourceMgr.h"
#include "ui/widgets/Wallet.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view Fallback = "icons/token";

bool Known(const Reward& reward) {
    if (RewardNumberings::IsKnown(CfgMgr::All(), reward)) {
        return true;
    }
    Log::Warning("A reward of kind {} names {}, which the tables lack", static_cast<int>(reward.Kind), reward.Id);
    return false;
}

// With Id 0 the chest is drawn by the reward's own Quality, else by the first quality in its table
// row, or 1 if the row is missing or lists none. The range starts at 0 here, where names and
// frames start at 1: a Quality of 0 gives "chests/chest0", and one above QualityCount gives the
// picture of QualityCount.
Shared<Sprite> ChestIcon(const Reward& reward) {
    int quality = reward.Quality;
    if (reward.Id != 0) {
        const auto chest = CfgMgr::All().Find<Config::chest>(reward.Id);
        quality = chest && !chest->quality().empty() ? chest->quality(0) : 1;
    }
    return Sprite::Find(fmt::format("chests/chest{}", std::clamp(quality, 0, QualityCount)));
}

/// A chest of the tables is named by its look, or as a captains' chest.
std::string ChestNameKey(const Reward& reward) {
    constexpr int CaptainsChest = 2;
    const auto chest = reward.Id != 0 ? CfgMgr::All().Find<Config::chest>(reward.Id) : nullptr;
    // This test stands before the type, so a captains' chest that lists no quality also gets the
    // plain name. It also keeps quality(0) below off an empty list.
    if (!chest || chest->quality().empty()) {
        return "[[reward_chest]]";
    }
    if (chest->type() == CaptainsChest) {
        return "[[reward_captain_chest]]";
    }
    return fmt::format("[[reward_chest_look{}]]", std::clamp(chest->quality(0), 1, QualityCount));
}

/// The crew member's portrait, where the crew cards are at hand; else the crew's sign.
Shared<Sprite> CrewPortrait(int sailorId) {
    const auto sailor = CfgMgr::All().Find<Config::sailor>(sailorId);
    Shared<Sprite> portrait;
    if (sailor && CrewCardResourceMgr::Ins) {
        portrait = CrewCardResourceMgr::Ins->GetSpr(sailor->icon_name());
    }
    // The portrait is null when the tables lack the sailor, when no card manager exists, or when
    // the manager has no picture under that name.
    return portrait ? portrait : Sprite::Find("fleet/crew");
}

} // namespace

Shared<Sprite> RewardLook::Icon(const Reward& reward) {
    Shared<Sprite> icon;
    if (Known(reward)) {
        switch (reward.Kind) {
        case RewardKind::Currency:
            icon = Sprite::Find(Wallet::Icon(reward.Currency));
            break;
        case RewardKind::ShipExpPackage:
            icon = Sprite::Find(fmt::format("ExpPackages/package{}", reward.Id));
            break;
        case RewardKind::ShipSkin:
            // The row is read at once, which holds only because Known has passed; outside that
            // test this branch would need a check of its own.
            icon = ShipResources::GetShipSkin(CfgMgr::All().At<Config::ship_skin>(reward.Id)->icon());
            break;
        // Parts of a whole ship and of one module share the ship's picture; RewardView tells them
        // apart by the module badge.
        case RewardKind::ShipParts:
        case RewardKind::ShipModulePart:
            icon = ShipResources::GetShipSprById(reward.Id);
            break;
        case RewardKind::CaptainPart:
            icon = ShipResources::GetCaptainCardSprById(reward.Id);
            break;
        case RewardKind::Crew:
            icon = CrewPortrait(reward.Id);
            break;
        case RewardKind::Chest:
            icon = ChestIcon(reward);
            break;
        case RewardKind::AvatarBorder:
            icon = Sprite::Find("icons/avatar");
            break;
        case RewardKind::PassVip:
            icon = Sprite::Find("icons/medal");
            break;
        // A known reward of a kind without a case leaves the icon null and so takes the fallback,
        // without a warning.
        default:
            break;
        }
    }
    return icon ? icon : Sprite::Get(Fallback);
}

// Also empty for a kind without a case. RewardView::OnTap takes an empty key as a sign to show no
// tip.
std::string RewardLook::NameKey(const Reward& reward) {
    if (!RewardNumberings::IsKnown(CfgMgr::All(), reward)) {
        return {};
    }
    // The names of skins, ships and captains in the tables are keys already.
    const Tables& tables = CfgMgr::All();
    switch (reward.Kind) {
    case RewardKind::Currency:
        return std::string(Wallet::NameKey(reward.Currency));
    case RewardKind::ShipExpPackage:
        return fmt::format("[[exp_package_name{}]]", reward.Id);
    case RewardKind::ShipSkin:
        return tables.At<Config::ship_skin>(reward.Id)->name();
    case RewardKind::ShipParts:
    case RewardKind::ShipModulePart:
        return tables.At<Config::ships>(reward.Id)->name();
    case RewardKind::CaptainPart:
        return tables.At<Config::captains>(reward.Id)->name();
    case RewardKind::Crew:
        return "[[reward_crew]]";
    case RewardKind::Chest:
        return ChestNameKey(reward);
    case RewardKind::AvatarBorder:
        return "[[reward_avatar_border]]";
    case RewardKind::PassVip:
        return "[[reward_pass_vip]]";
    default:
        return {};
    }
}

// Kinds without a quality of their own, such as currency or crew, keep 1. The clamp covers table
// values out of range: 0 becomes 1.
int RewardLook::Quality(const Reward& reward) {
    if (!RewardNumberings::IsKnown(CfgMgr::All(), reward)) {
        return 1;
    }
    const Tables& tables = CfgMgr::All();
    int quality = 1;
    switch (reward.Kind) {
    case RewardKind::ShipSkin:
        quality = tables.At<Config::ship_skin>(reward.Id)->quality();
        break;
    case RewardKind::ShipParts:
    case RewardKind::ShipModulePart:
        quality = tables.At<Config::ships>(reward.Id)->quality();
        break;
    case RewardKind::CaptainPart:
        quality = tables.At<Config::captains>(reward.Id)->quality();
        break;
    case RewardKind::Chest:
        quality = reward.Quality;
        break;
    default:
        break;
    }
    return std::clamp(quality, 1, QualityCount);
}

// Clamps again, since a caller may pass a number that did not come from Quality: 0 asks for
// "fleet/quality1".
Shared<Sprite> RewardLook::Frame(int quality) {
    return Sprite::Get(fmt::format("fleet/quality{}", std::clamp(quality, 1, QualityCount)));
}
