/*
 * Declares a dialog that keeps the name to send and its price between typing and saving.
 */
#pragma once

#include "ui/common/BaseDialog.h"

class Button;
class Text;
class TextInput;

/// Renames the own clan, for gems.
class ModifyGuildNameDialogMgr : public BaseDialog {
public:
    /// Takes what was typed.
    void Rename();
    void Save();

private:
    REFLECT(ModifyGuildNameDialogMgr, BaseDialog, Fields(RenameField, Btn, Cost), Actions(Rename, Save));

    void OnCreate() override;
    void CheckBtnEnable();
    Task<> IRename();

    Ref<TextInput> RenameField;
    Ref<Button> Btn;
    Ref<Text> Cost;
    // Starts as the clan's current name; it is what IRename sends.
    std::string NameStr;
    int CostGem = 0;
};
