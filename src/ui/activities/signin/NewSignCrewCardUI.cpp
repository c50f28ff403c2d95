/*
 * Opens the crew card dialog on a tap and fills it for the stored id, doing nothing more when no
 * dialog comes back.
 */
#include "ui/activities/signin/NewSignCrewCardUI.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "ui/menu/hooks/FleetScreens.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(NewSignCrewCardUI);

void NewSignCrewCardUI::ShowDes() {
    Audio::Play(SoundMgr::ButtonOn);
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("CrewCardDialog")) {
        MenuHooks::Fleet.InitCrewCard(dialog, Id);
    }
}
