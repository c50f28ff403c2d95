/*
 * Instantiates the prompt from its scene, fills its labels and ties what its buttons do to the
 * closing animation. `Create` has already run `Init` when it returns, so parameters, button texts
 * and callbacks are set on the finished prompt.
 */
#include "ui/common/PromptDialogMgr.h"

#include "assets/Resources.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/Button.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(PromptDialogMgr);

Ref<PromptDialogMgr> PromptDialogMgr::Create(const Ref<Node>& parent, std::string_view content, int btnNum) {
    const auto prompt = Resources::Load("Scenes/PromptDialog")->Instantiate<PromptDialogMgr>(parent);
    prompt->Init(content, btnNum);
    return prompt;
}

void PromptDialogMgr::Init(std::string_view content, int btnNum) {
    ContentText->UpdateValue(content);
    // Any count but 1 leaves both buttons as they are, so a second `Init` with 2 does not bring a
    // hidden button back.
    if (btnNum == 1) {
        Btn2->GetNode()->SetActive(false);
    }
}

void PromptDialogMgr::SetParams(std::vector<std::string> pms) {
    ContentText->UpdateParams(std::move(pms));
}

void PromptDialogMgr::SetBtn1Text(std::string_view text) {
    Btn1Text->UpdateValue(text);
}

void PromptDialogMgr::SetBtn2Text(std::string_view text) {
    Btn2Text->UpdateValue(text);
}

void PromptDialogMgr::CloseWithSound(bool isOk) {
    CloseAnim(isOk ? SoundMgr::ButtonOn : SoundMgr::ButtonOff);
}

void PromptDialogMgr::SetClickedEvent(Button& button, Callback<> call) {
    // The closure owns `call`, which outlives this method, and runs it before the closing starts.
    button.SetOnlyAction({this, [this, call = std::move(call)] {
                              call();
                              Close();
                          }});
}
