#pragma once

#include "config/Row.h"
#include "ui/common/BaseDialog.h"

class Button;
class CountryPicker;
class Image;
class Text;
class TextInput;

/// Changes the player's name and region. Both stay in the dialog until they are saved, which may cost gems.
class ModifyInfoMgr : public BaseDialog {
public:
    static inline Ref<ModifyInfoMgr> Ins;

    void ShowRename();
    /// Puts the guide back on the name button after a name that could not be taken.
    void ReturnGuide();
    /// Takes what was typed.
    void Rename();
    void ChangeCountry();
    void Save();
    /// One page back.
    void Close();

private:
    REFLECT(ModifyInfoMgr, BaseDialog,
            Fields(RenameField, Name, Flag, EditNameBtn, Btn1, Btn2, Cost, CountryPanel, MainPanel),
            Actions(ShowRename, Rename, ChangeCountry, Save, Close));

    void OnCreate() override;

    bool CostsGems() const;
    void ShowPending();
    void ShowPicker(bool show);
    void ChangeCountryEnd(const std::string& region);
    void CheckBtnEnable();
    Task<> IRename();
    void OnRenamed();

    Ref<TextInput> RenameField;
    Ref<Text> Name;
    Ref<Image> Flag;
    Ref<Node> EditNameBtn;
    /// Save for free, and save for gems.
    Ref<Button> Btn1;
    Ref<Button> Btn2;
    Ref<Text> Cost;
    Ref<CountryPicker> CountryPanel;
    Ref<Node> MainPanel;

    Row<Config::rename_cost> Rd;
    std::string pendingName;
    std::string Region;
};
