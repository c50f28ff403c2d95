#pragma once

#include "ui/common/BaseDialog.h"

/// A break in a chapter run, from which the player sails on or, once he has confirmed it, leaves for the menu.
/// The back key does not close it.
class ChapterBreakDialog : public BaseDialog {
public:
    void Continue();
    void Quit();

protected:
    void OnCreate() override;

private:
    REFLECT(ChapterBreakDialog, BaseDialog, Actions(Continue, Quit));

    void SureQuit();
};
