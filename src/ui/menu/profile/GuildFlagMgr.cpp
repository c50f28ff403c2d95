/*
 * Lets a dialog pass a country from its picker to whoever opened it. OnCreate joins the picker's
 * signal before OnStart opens the list, and a choice is reported through ChangeRegion before the
 * dialog closes.
 */
#include "ui/menu/profile/GuildFlagMgr.h"

#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "ui/menu/profile/CountryPicker.h"

REGISTER(GuildFlagMgr);

void GuildFlagMgr::Close() {
    if (Picker->StepBack()) {
        Audio::Play(SoundMgr::ButtonOff);
    } else {
        CloseAnim();
    }
}

void GuildFlagMgr::OnCreate() {
    Ins = this;
    Picker->Chosen.Join(this, &GuildFlagMgr::ChangeCountryEnd);
}

void GuildFlagMgr::OnStart() {
    // Both the tag and the clan's data are needed; otherwise the player's own country is
    // preselected.
    const bool inClan = !GameData::MyPlayerInfo->clanTag.empty() && GameData::MyClan;
    Picker->Open(inClan ? GameData::MyClan->region() : GameData::MyPlayerInfo->region);
    BaseDialog::OnStart();
}

void GuildFlagMgr::ChangeCountryEnd(const std::string& region) {
    ChangeRegion(region);
    CloseAnim("");
}
