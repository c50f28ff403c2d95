/*
 * Draws a chest's contents, worked out for a chest id and an arena level. Tier 0 holds the
 * ordinary parts, so cell n of the promised parts, the rates and the card pictures belongs to tier
 * n + 1. A ChestId of 0 marks a chest that was not found, and its cells are hidden. ShowLook
 * belongs after Show, which sets the picture and the glow again.
 */
#include "ui/widgets/ChestContentsView.h"

#include "config/CfgMgr.h"
#include "engine/core/strings/Format.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/ChestContents.h"
#include "rules/Kinds.h"
#include "ui/widgets/ChestLight.h"

#include <array>
#include <fmt/format.h>

REGISTER(ChestContentsView);

namespace {

/// The `type` of a chest of ship parts; any other holds captains.
constexpr int PartsChest = 1;

} // namespace

void ChestContentsView::Show(int chestId, int arenaLevel, GlowRule glow) {
    const ChestContents contents = ChestContents::Of(CfgMgr::All(), chestId, arenaLevel);
    const bool known = contents.ChestId != 0;
    // Quality is held to 1 to 4, so 6 draws chest4; chest0 stands for an unknown chest.
    Chest->SetSprite(Sprite::Get(fmt::format("chests/chest{}", known ? std::clamp(contents.Quality, 1, 4) : 0)));
    Glow->SetColor(glow == GlowRule::ByLook ? ChestLight::ForLook(contents.Quality)
                                            : ChestLight::ForChest(contents.Type, contents.Quality));
    Gold->SetText(FormatGrouped(contents.Gold));
    PartCount->SetText("×" + std::to_string(contents.PartCount));
    ShowCardPictures(known && contents.Type != PartsChest);
    // The ordinary parts are the rest of the count: only the rarer ones are promised.
    bool anyPromised = false;
    for (size_t cell = 0; cell < Promised.size() && cell + 1 < contents.Tiers.size(); ++cell) {
        const ChestContents::Tier& tier = contents.Tiers.at(cell + 1);
        // The cast cuts any fraction, so a value below 1 promises nothing and hides its cell.
        const int promised = static_cast<int>(tier.Parts);
        Promised.at(cell)->SetActive(known && promised >= 1);
        Promised.at(cell)->Find<Text>("Amount")->SetText("×" + std::to_string(promised));
        anyPromised = anyPromised || (known && promised >= 1);
    }
    if (PromisedTitle) {
        PromisedTitle->SetActive(anyPromised);
    }
    ShowRates(contents, Rates);
    if (OrdinaryRate) {
        const ChestContents::Tier& ordinary = contents.Tiers.front();
        OrdinaryRate->SetActive(known && ordinary.CanDrop);
        OrdinaryRate->Find<Text>("Rate")->SetText(ordinary.DropRate);
    }
}

// The contents and rates stay as Show left them. The look is clamped here for the picture only, as
// ChestLight clamps the colour by itself.
void ChestContentsView::ShowLook(int quality) {
    Chest->SetSprite(Sprite::Get(fmt::format("chests/chest{}", std::clamp(quality, 1, 4))));
    Glow->SetColor(ChestLight::ForLook(quality));
}

// Part chests set their picture too, so a view that showed captains before does not keep their
// cards.
void ChestContentsView::ShowCardPictures(bool isCaptains) {
    // A captain's card of each rarity: ordinary for the count, then rare, epic and legendary.
    constexpr std::array CaptainCards = {"CommonUI/captain_card1", "CommonUI/captain_card5", "CommonUI/captain_card9",
                                         "CommonUI/captain_card13"};
    constexpr std::string_view PartCard = "icons/cards";
    if (CardIcon) {
        CardIcon->SetSprite(Sprite::Get(isCaptains ? CaptainCards.front() : PartCard));
    }
    for (size_t cell = 0; cell < CardIcons.size() && cell + 1 < CaptainCards.size(); ++cell) {
        CardIcons.at(cell)->SetSprite(Sprite::Get(isCaptains ? CaptainCards.at(cell + 1) : PartCard));
    }
}

void ChestContentsView::ShowDoubled(bool doubled) {
    for (const Ref<Node>& mark : Doubles) {
        mark->SetActive(doubled);
    }
}

void ChestContentsView::ShowRates(const ChestContents& contents, const std::vector<Ref<Node>>& rows) {
    const bool known = contents.ChestId != 0;
    for (size_t cell = 0; cell < rows.size() && cell + 1 < contents.Tiers.size(); ++cell) {
        const ChestContents::Tier& tier = contents.Tiers.at(cell + 1);
        // Cell 0, the rare row, shows for any known chest; the rows after it also need CanDrop.
        rows.at(cell)->SetActive(known && (cell == 0 || tier.CanDrop));
        rows.at(cell)->Find<Text>("Rate")->SetText(tier.DropRate);
    }
}
