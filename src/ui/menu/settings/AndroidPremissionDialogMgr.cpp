/*
 * Creates the dialog from its prefab and keeps the caller's callback until the dialog is
 * destroyed, so closing it is what lets the caller continue.
 */
#include "ui/menu/settings/AndroidPremissionDialogMgr.h"

#include "assets/Resources.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(AndroidPremissionDialogMgr);

Ref<AndroidPremissionDialogMgr> AndroidPremissionDialogMgr::Create(const Ref<Node>& parent, std::string_view content,
                                                                   Callback<> callback) {
    const auto dialog =
        Resources::Load("Scenes/AndroidPremissionDialog")->Instantiate<AndroidPremissionDialogMgr>(parent);
    dialog->Init(content, std::move(callback));
    return dialog;
}

void AndroidPremissionDialogMgr::Init(std::string_view content, Callback<> callback) {
    OKCallback = std::move(callback);
    Content->UpdateValue(content);
}

void AndroidPremissionDialogMgr::OnDestroy() {
    // A scene change destroys the dialog too, and then the caller must not go on as if the player
    // had closed it.
    if (!Scenes::IsLeaving()) {
        OKCallback();
    }
}
