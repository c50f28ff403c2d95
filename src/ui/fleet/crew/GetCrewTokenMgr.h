#pragma once

#include "ui/common/BaseDialog.h"

class Text;

/// The crew tokens that a dismissal has brought, counted up.
class GetCrewTokenMgr : public BaseDialog {
public:
    void Init(int num);
    void Close();

private:
    REFLECT(GetCrewTokenMgr, BaseDialog, Fields(NumText), Actions(Close));

    Ref<Text> NumText;
};
