/*
 * Shows one emblem chosen by index and passes a press on to the dialog given to Init. It does not
 * mark itself as selected; that is done through SetSelected.
 */
#include "ui/clan/membership/GuildIconUI.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "ui/clan/membership/EditGuildInfoDialogMgr.h"

REGISTER(GuildIconUI);

void GuildIconUI::Init(int index, const Ref<EditGuildInfoDialogMgr>& mgr) {
    Index = index;
    Egidm = mgr;
    Icon->SetSprite(ShipResources::GuildIconIns(index));
    SetSelected(false);
}

void GuildIconUI::SetSelected(bool isSelected) {
    SelectedIcon->SetActive(isSelected);
}

void GuildIconUI::Onclick() {
    Audio::Play(SoundMgr::ButtonOn);
    // Without a dialog, a press only plays the sound.
    if (Egidm) {
        Egidm->ChangeSelectIcon(Index);
    }
}
