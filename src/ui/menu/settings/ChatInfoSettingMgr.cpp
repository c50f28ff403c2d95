/*
 * Edits the world chat's filter on a set of toggles and writes it to GameData only on
 * confirmation. OnCreate builds one toggle for each configured country and ticks those already
 * stored. ChangeType clears the ticks, and BtnOnclick collects what is ticked at that moment.
 */
#include "ui/menu/settings/ChatInfoSettingMgr.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"

REGISTER(ChatInfoSettingMgr);

namespace {

constexpr int HideTicked = 1;
constexpr int OwnRegionOnly = 2;

} // namespace

void ChatInfoSettingMgr::ChangeType() {
    Audio::Play(SoundMgr::ButtonOn);
    for (const Ref<Toggle>& toggle : CountryToggles) {
        toggle->Show(false);
        // Ticks can be made only while the filter hides chosen countries; under the other type the
        // toggles are locked.
        toggle->SetInteractable(Type1->IsOn());
    }
}

void ChatInfoSettingMgr::ChooseCountry() {
    Audio::Play(SoundMgr::ButtonOn);
}

void ChatInfoSettingMgr::BtnOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    GameData::ChatIgnoreType = Type1->IsOn() ? HideTicked : OwnRegionOnly;
    GameData::ChatIgnoreCountries.clear();
    for (std::size_t i = 0; i < Countries.size(); ++i) {
        // Both lists are filled in the same loop of OnCreate, so one index finds a country and its
        // toggle.
        if (CountryToggles[i]->IsOn()) {
            GameData::ChatIgnoreCountries.push_back(Countries[i]);
        }
    }
    GameData::SaveChatIgnore();
    // Raised after the new filter is in place, so that a list reloading now reads the new values.
    Presence::Chat.ReloadList.Raise();
    CloseAnim();
}

void ChatInfoSettingMgr::OnCreate() {
    Type1->Show(GameData::ChatIgnoreType == HideTicked);
    Type2->Show(GameData::ChatIgnoreType == OwnRegionOnly);
    Countries = Split(CfgMgr::Settings<Config::game_config>()->chat_ignore_counties(), ',');
    for (const std::string& country : Countries) {
        const auto toggle = CountryToggle->Instantiate<Toggle>(CountryToggle->Parent());
        toggle->GetNode()->SetName(country);
        // The copied template is inactive, so each copy has to be switched on.
        toggle->GetNode()->SetActive(true);
        toggle->GetNode()->Find<Image>("Flag")->SetSprite(ShipResources::FlagSpr(GameData::GetFalgName(country)));
        toggle->SetInteractable(Type1->IsOn());
        toggle->Show(std::ranges::count(GameData::ChatIgnoreCountries, country) > 0);
        CountryToggles.push_back(toggle);
    }
}
