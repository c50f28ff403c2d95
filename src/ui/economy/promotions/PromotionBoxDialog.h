#pragma once

#include "ui/common/BaseDialog.h"

class ChestContentsView;
class LanguageLabel;
class PromotionIapUI;

/// What the chest of a money chest offer holds, read at the offer's own arena. The shop's carousel stands still while
/// it is open.
class PromotionBoxDialog : public BaseDialog {
public:
    static inline Ref<PromotionBoxDialog> Ins;

    void Init(const PromotionIapUI& item);

private:
    REFLECT(PromotionBoxDialog, BaseDialog, Fields(BoxName, Contents));

    void OnCreate() override;
    void OnDestroy() override;

    Ref<LanguageLabel> BoxName;
    Ref<ChestContentsView> Contents;
};
