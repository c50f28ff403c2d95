#pragma once

#include "ui/widgets/ChestPreviewDialog.h"

class LanguageLabel;

/// The preview of a chest that the pass, the shops or the advert ladder offer.
class BpBoxDialogMgr : public ChestPreviewDialog {
public:
    static inline Ref<BpBoxDialogMgr> Ins;

    /// `sprite` is the chest's picture where it is offered.
    void Init(int boxId, const Shared<Sprite>& sprite);

    void OnCreate() override;
    void OnDestroy() override;

private:
    REFLECT(BpBoxDialogMgr, ChestPreviewDialog, Fields(Title));

    Ref<LanguageLabel> Title;
};
