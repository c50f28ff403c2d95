/*
 * Gives the menu's hooks their guide functions, through which a guide is found and begun and the
 * training box is opened.
 */
#include "ui/guide/GuideHooks.h"

#include "ui/guide/TrainingBtnMgr.h"
#include "ui/guide/menu/Guide4MainMgr.h"
#include "ui/menu/hooks/GuideScreens.h"

namespace {

// Both ids are set before Begin, so the guide already has them when it starts.
void BeginMenuGuide(const Ref<Guide4MainMgr>& guide, int type, const Ref<Node>& target, int shipId, int captainId) {
    guide->SetShipId(shipId);
    guide->SetCaptainId(captainId);
    guide->Begin(type, target);
}

} // namespace

void FillGuideHooks() {
    GuideScreens& hooks = MenuHooks::Guide;
    hooks.MenuGuideOf.Fill([](const Ref<Node>& overlay) { return overlay->Get<Guide4MainMgr>(); });
    hooks.BeginMenuGuide.Fill(&BeginMenuGuide);
    hooks.ShowTrainingBox.Fill(&TrainingBtnMgr::ShowBoxDialog);
}
