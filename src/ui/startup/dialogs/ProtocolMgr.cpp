/*
 * Opens the two legal pages on request, and on Continue saves the acceptance before it closes. The
 * link labels are filled in when the dialog is created.
 */
#include "ui/startup/dialogs/ProtocolMgr.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "platform/plugin/MorvanePlugin.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(ProtocolMgr);

void ProtocolMgr::Init(const Ref<LoginMgr>& mgr) {
    Mgr = mgr;
}

void ProtocolMgr::ToWeb(int type) {
    Audio::Play(SoundMgr::ButtonOn);
    MorvanePlugin::Instance()->OpenUrl(type == 1 ? GameConfig::YiriContractURl : GameConfig::YiriPrivacytURl);
}

void ProtocolMgr::Continue() {
    Audio::Play(SoundMgr::ButtonOn);
    GameData::SaveUserProtocolState();
    CloseAnim("");
}

void ProtocolMgr::OnCreate() {
    // Set at creation; Continue closes the dialog itself, through CloseAnim.
    CanClose = false;
    Btn1->Find<LanguageLabel>("Text")->UpdateValue("[[terms_of_service]]");
    Btn2->Find<LanguageLabel>("Text")->UpdateValue("[[privacy_of_policy]]");
}
