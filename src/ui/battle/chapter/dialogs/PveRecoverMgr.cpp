/*
 * Fills the dialog's text from the configuration and then leads to EndChooseBuff by one of two
 * ways: GiveUp goes there directly, while Recover only starts the advert and leaves the reward to
 * OnAdvertPaid.
 */
#include "ui/battle/chapter/dialogs/PveRecoverMgr.h"

#include "battle/pve/chapter/PVPMgrPve.h"
#include "config/CfgMgr.h"
#include "engine/scene/Register.h"
#include "ui/battle/titles/PveTitleUI.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(PveRecoverMgr);

void PveRecoverMgr::OnCreate() {
    ChapterAdvertDialog::OnCreate();
    Text->UpdateParams({std::to_string(ToInt(CfgMgr::Settings<Config::pve_config>()->ad_recover_hp_rate()))});
}

void PveRecoverMgr::Recover() {
    Audio::Play(SoundMgr::ButtonOn);
    WatchAdvert(Msg::GetChestAdChannelR::PveRecover);
}

void PveRecoverMgr::GiveUp() {
    CloseAnim();
    PVPMgrPve::Ins->NeedWait(false);
    PVPMgrPve::Ins->EndChooseBuff();
}

// The server learns of the time with the next level's result.
void PveRecoverMgr::OnAdvertPaid() {
    // The time goes on before EndChooseBuff, so whatever that call starts already finds it added.
    PveTitleUI::Ins->AddDur();
    PVPMgrPve::Ins->EndChooseBuff();
    GetNode()->Destroy();
}
