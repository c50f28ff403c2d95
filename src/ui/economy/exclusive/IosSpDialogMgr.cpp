/*
 * Sets up the shared pack dialog for its own product type, with gems, and may swap the title
 * picture once the packs are filled.
 */
#include "ui/economy/exclusive/IosSpDialogMgr.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

REGISTER(IosSpDialogMgr);

namespace {

constexpr int IosPacks = 7;
constexpr int SecondArtwork = 2;

} // namespace

IosSpDialogMgr::IosSpDialogMgr()
    : ExclusivePackDialog({.IapType = IosPacks, .Buyable = &GameData::IosSpState, .ShowsGems = true}) {}

void IosSpDialogMgr::OnCreate() {
    ExclusivePackDialog::OnCreate();
    // Both the second type and its picture are needed; otherwise the title keeps the picture it
    // has.
    if (GameData::IosSpType == SecondArtwork && TitleSpr2) {
        // At the picture's own size, which is not the first's.
        const auto title = GetNode()->Find<Image>("Bg/Title");
        title->SetSprite(TitleSpr2);
        title->GetRect()->SetSize(TitleSpr2->Size());
    }
}
