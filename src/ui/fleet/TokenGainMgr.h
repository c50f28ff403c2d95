#pragma once

#include "engine/core/Callback.h"
#include "ui/common/BaseDialog.h"

class Text;

/// The tokens that a sale or a dismissal has brought, counted up once the dialog is open. Its template shows the
/// token's icon.
class TokenGainMgr : public BaseDialog {
public:
    /// `closed` runs when the player closes it.
    void Init(int num, Callback<> closed = {});
    void Close();

private:
    REFLECT(TokenGainMgr, BaseDialog, Fields(NumText), Actions(Close));

    void StartCount();

    Ref<Text> NumText;
    int Num = 0;
    Callback<> Closed;
};
