#pragma once

#include "ui/common/BaseDialog.h"

class ChestContentsView;

/// What the chest of a holiday sale holds at the player's arena. The holiday carousel stands still while it is open.
class HolidayPromotionBoxDialog : public BaseDialog {
public:
    static inline Ref<HolidayPromotionBoxDialog> Ins;

    void Init(int chestId);

private:
    REFLECT(HolidayPromotionBoxDialog, BaseDialog, Fields(Contents));

    void OnCreate() override;
    void OnDestroy() override;

    Ref<ChestContentsView> Contents;
};
