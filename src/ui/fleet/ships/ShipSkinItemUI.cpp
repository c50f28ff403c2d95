/*
 * Draws one entry of the skin list and passes its taps on to the list. Refresh works the look out
 * afresh from the row and the player's entry, so it can follow a change of ownership.
 */
#include "ui/fleet/ships/ShipSkinItemUI.h"

#include "battle/assets/ShipResources.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "net/MainClient.h"
#include "ui/fleet/ships/ShipChangeSkinUI.h"

REGISTER(ShipSkinItemUI);

namespace {

constexpr float NotOwnedAlpha = 0.5f;
constexpr int GlowingQuality = 4;

} // namespace

void ShipSkinItemUI::Init(const Row<Config::ship_skin>& rd, const Ref<ShipChangeSkinUI>& mgr) {
    Rd = rd;
    Mgr = mgr;
    Refresh();
}

void ShipSkinItemUI::Refresh() {
    const Ref<AlphaGroup> alpha = GetNode()->GetOrAdd<AlphaGroup>();
    // The default look is always available, so it is neither faint nor new.
    if (!Rd) {
        alpha->Alpha = 1;
        Dot->SetActive(false);
        return;
    }
    Bg->SetSprite(ShipResources::GetShipAttrBgSprByQ(Rd->quality()));
    Icon->SetSprite(ShipResources::GetShipSkin(Rd->icon()));
    Icon->Glow = Rd->quality() >= GlowingQuality;
    const auto entry = GameData::AllShipSkins.ValueOr(Rd->id());
    alpha->Alpha = entry && entry->own() ? 1 : NotOwnedAlpha;
    Dot->SetActive(entry && entry->isnew());
}

void ShipSkinItemUI::OnClick() {
    Audio::Play("ButtonOn");
    if (Rd) {
        // Only a skin still marked new is reported to the server, and its dot goes at once without
        // waiting for an answer.
        if (const auto entry = GameData::AllShipSkins.ValueOr(Rd->id()); entry && entry->isnew()) {
            MainClient::Ins->LookShipSkin(Rd->id());
            Dot->SetActive(false);
        }
    }
    if (Mgr) {
        Mgr->OnClickItem(this);
    }
}
