#pragma once

#include "ui/common/BaseDialog.h"

class Toggle;

/// The world chat's filter: hide the ticked countries, or show only the player's own. Nothing changes until confirmed.
class ChatInfoSettingMgr : public BaseDialog {
public:
    void ChangeType();
    void ChooseCountry();
    void BtnOnclick();

private:
    REFLECT(ChatInfoSettingMgr, BaseDialog, Fields(Type1, Type2, CountryToggle),
            Actions(ChangeType, ChooseCountry, BtnOnclick));

    void OnCreate() override;

    Ref<Toggle> Type1;
    Ref<Toggle> Type2;
    /// Hidden, and copied for each country.
    Ref<Node> CountryToggle;
    std::vector<Ref<Toggle>> CountryToggles;
    std::vector<std::string> Countries;
};
