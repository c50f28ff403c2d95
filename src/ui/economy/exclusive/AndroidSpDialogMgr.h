#pragma once

#include "ui/economy/exclusive/ExclusivePackDialog.h"

/// The exclusive packs of this store family, of captain pieces and gold.
class AndroidSpDialogMgr : public ExclusivePackDialog {
public:
    AndroidSpDialogMgr();

private:
    REFLECT(AndroidSpDialogMgr, ExclusivePackDialog);
};
