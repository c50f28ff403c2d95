#pragma once

#include "engine/scene/Node.h"

#include <map>

class DropDown;

/// Makes a drop-down list of the languages' own names switch the language.
class LanguageSettingUI : public Component {
public:
    void selectLanguage(int ddi);

private:
    REFLECT(LanguageSettingUI, Component, Fields(v), Actions(selectLanguage));

    void OnCreate() override;
    void OnStart() override;

    Ref<DropDown> dd;
    /// The option that is chosen at first.
    int v = 0;
    /// From display name to language name.
    std::map<std::string, std::string> lgs;
};
