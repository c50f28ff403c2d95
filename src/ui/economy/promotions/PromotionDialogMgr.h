#pragma once

#include "ui/common/BaseDialog.h"

/// One promotion outside the shop, from the main panel's promotion button or the pop-ups after the login.
class PromotionDialogMgr : public BaseDialog {
public:
    /// What the popup shows: a shop promotion by its index.
    enum Kind { ShopPromotion = 1 };

    static inline Ref<PromotionDialogMgr> Ins;

    void Init(int type, int index);

private:
    REFLECT(PromotionDialogMgr, BaseDialog, Fields(ContentBg, PromotionChest, PromotionParts, PromotionCaptain));

    void OnCreate() override;
    void OnDestroy() override;

    Ref<Node> ContentBg;
    Ref<Node> PromotionChest;
    Ref<Node> PromotionParts;
    Ref<Node> PromotionCaptain;
};
