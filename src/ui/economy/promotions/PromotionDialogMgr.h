#pragma once

#include "ui/common/BaseDialog.h"

/// One promotion outside the shop, from the main panel's promotion button or the pop-ups after the login.
class PromotionDialogMgr : public BaseDialog {
public:
    /// What the popup shows: a shop promotion by its index.
    enum Kind { ShopPromotion = 1, TokenPack = 2 };

    static inline Ref<PromotionDialogMgr> Ins;

    void Init(int type, int index);

    /// Whether its closing brings the main panel up to date; not when it is left for the shop.
    bool NeedCheck = true;

private:
    REFLECT(PromotionDialogMgr, BaseDialog, Fields(ContentBg, PromotionChest, PromotionParts, PromotionCaptain),
            Optional(PromotionIap, PromotionNewParts, PromotionDiamond));

    void OnCreate() override;
    void OnDestroy() override;
    void FitInside(const Ref<Node>& offer);

    Ref<Node> ContentBg;
    Ref<Node> PromotionChest;
    Ref<Node> PromotionParts;
    Ref<Node> PromotionCaptain;
    Ref<Node> PromotionIap;
    Ref<Node> PromotionNewParts;
    Ref<Node> PromotionDiamond;
};
