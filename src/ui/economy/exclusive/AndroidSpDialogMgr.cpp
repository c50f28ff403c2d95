/*
 * Sets up the shared pack dialog with its product type, its state list in GameData and no gems.
 */
#include "ui/economy/exclusive/AndroidSpDialogMgr.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"

REGISTER(AndroidSpDialogMgr);

namespace {

constexpr int AndroidPacks = 9;

} // namespace

AndroidSpDialogMgr::AndroidSpDialogMgr()
    : ExclusivePackDialog({.IapType = AndroidPacks, .Buyable = &GameData::AndroidSpState, .ShowsGems = false}) {}
