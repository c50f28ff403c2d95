/*
 * Previews a chest: the base class lists the contents, and Init adds the title and picture that
 * fit the offer.
 */
#include "ui/economy/pass/BpBoxDialogMgr.h"

#include "config/CfgMgr.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(BpBoxDialogMgr);

namespace {

constexpr int CaptainsChest = 2;

} // namespace

void BpBoxDialogMgr::OnCreate() {
    Ins = this;
}

void BpBoxDialogMgr::OnDestroy() {
    ChestPreviewDialog::OnDestroy();
    Ins = nullptr;
}

void BpBoxDialogMgr::Init(int boxId, const Shared<Sprite>& sprite) {
    ShowContents(boxId);
    const auto chest = CfgMgr::GetRecordById<Config::chest>(boxId);
    // Other types, and an unknown id, keep the title they have.
    if (chest && chest->type() == CaptainsChest) {
        Title->Show("[[captain_chest]]", {""});
    }
    // Without a sprite the icon stays as it is.
    if (sprite) {
        BoxIcon->SetSprite(sprite);
    }
}
