#pragma once

#include "ui/economy/exclusive/ExclusivePackDialog.h"

/// The exclusive packs of the other store family, which hold gems too, under one of two titles.
class IosSpDialogMgr : public ExclusivePackDialog {
public:
    IosSpDialogMgr();

    void OnCreate() override;

private:
    REFLECT(IosSpDialogMgr, ExclusivePackDialog, Fields(TitleSpr2));

    Shared<Sprite> TitleSpr2;
};
