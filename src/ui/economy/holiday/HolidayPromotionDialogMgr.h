#pragma once

#include "ui/common/BaseDialog.h"

#include <vector>

class Image;
class LanguageLabel;

/// One holiday sale full size, in its own title colours and pictures, from the main panel's holiday button or the
/// pop-ups after the login.
class HolidayPromotionDialogMgr : public BaseDialog {
public:
    static inline Ref<HolidayPromotionDialogMgr> Ins;

    void Init(int id);
    /// Ignored while it opens or closes.
    void Close(bool withSound);

private:
    REFLECT(HolidayPromotionDialogMgr, BaseDialog, Fields(Item, FormatItems, ContentBg, BgBig, Title));

    void OnCreate() override;
    void OnDestroy() override;

    Ref<Node> Item;
    std::vector<Ref<Node>> FormatItems;
    Ref<Image> ContentBg;
    Ref<Image> BgBig;
    Ref<LanguageLabel> Title;
};
