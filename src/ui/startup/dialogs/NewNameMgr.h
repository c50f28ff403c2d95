#pragma once

#include "ui/common/BaseDialog.h"

class TextInput;

/// Asks a new player for his name, as the second of his guides. It proposes his nickname on the platform.
class NewNameMgr : public BaseDialog {
public:
    /// Takes over the field's text.
    void Rename();
    void Save();

private:
    REFLECT(NewNameMgr, BaseDialog, Fields(RenameField), Actions(Rename, Save));

    void OnCreate() override;
    Task<> IRename();

    Ref<TextInput> RenameField;
    /// The field's last text that was not empty.
    std::string NameStr;
};
