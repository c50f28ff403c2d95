#pragma once

#include "ui/common/BaseDialog.h"

class CountryPicker;

/// Picks the country whose flag a clan flies.
class GuildFlagMgr : public BaseDialog {
public:
    static inline Ref<GuildFlagMgr> Ins;

    /// One step back.
    void Close();

    /// Whoever opens the dialog is given the country's abbreviation.
    Callback<const std::string&> ChangeRegion;

private:
    REFLECT(GuildFlagMgr, BaseDialog, Fields(Picker), Actions(Close));

    void OnCreate() override;
    void OnStart() override;
    void ChangeCountryEnd(const std::string& region);

    Ref<CountryPicker> Picker;
};
