#pragma once

#include "ui/widgets/ChestPreviewDialog.h"

#include <vector>

/// What the chest of a holiday sale holds at the player's arena, with a bubble that tells how parts and gold grow. The
/// holiday carousel stands still while it is open.
class HolidayPromotionBoxDialog : public ChestPreviewDialog {
public:
    static inline Ref<HolidayPromotionBoxDialog> Ins;

    void Init(int chestId);

private:
    REFLECT(HolidayPromotionBoxDialog, ChestPreviewDialog, Fields(Sprs, Sprs2));

    void OnCreate() override;
    void OnDestroy() override;

    /// Chest pictures by look: of parts chests, and of the others.
    std::vector<Shared<Sprite>> Sprs;
    std::vector<Shared<Sprite>> Sprs2;
};
