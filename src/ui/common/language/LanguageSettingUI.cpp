/*
 * Turns a choice in the drop-down into a language switch. OnCreate fills the map from display name
 * to language name and joins selectLanguage, which looks the chosen option up there; OnStart then
 * sets the first value through the same path.
 */
#include "ui/common/language/LanguageSettingUI.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/DropDown.h"

REGISTER(LanguageSettingUI);

void LanguageSettingUI::selectLanguage(int ddi) {
    Audio::Play(SoundMgr::ButtonOn);
    const auto language = lgs.find(dd->Options().at(ddi));
    // An option whose text matches no display name changes nothing.
    if (language != lgs.end()) {
        LanguagesTool::ResetLanguage(language->second);
        GameData::Language = language->second;
    }
}

void LanguageSettingUI::OnCreate() {
    dd = Get<DropDown>();
    for (const LanguagesTool::Language& language : LanguagesTool::Languages()) {
        lgs[language.DisplayName] = language.Name;
    }
    dd->Change = {};
    dd->Changed.Clear();
    dd->Changed.Join(this, &LanguageSettingUI::selectLanguage);
}

// By way of another option, so that choosing the first one counts as a change.
void LanguageSettingUI::OnStart() {
    dd->SetValue(1);
    dd->SetValue(v);
}
