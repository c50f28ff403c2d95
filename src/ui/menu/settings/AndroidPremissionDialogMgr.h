#pragma once

#include "ui/common/BaseDialog.h"

class LanguageLabel;

/// Says why a permission is about to be asked for, and lets its caller go on when it has closed.
class AndroidPremissionDialogMgr : public BaseDialog {
public:
    static Ref<AndroidPremissionDialogMgr> Create(const Ref<Node>& parent, std::string_view content,
                                                  Callback<> callback);
    void Init(std::string_view content, Callback<> callback);

private:
    REFLECT(AndroidPremissionDialogMgr, BaseDialog, Fields(Content));

    void OnDestroy() override;

    Callback<> OKCallback;
    Ref<LanguageLabel> Content;
};
