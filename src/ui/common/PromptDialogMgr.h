#pragma once

#include "ui/common/BaseDialog.h"

class Button;
class LanguageLabel;

/// A question or a statement with one or two buttons, each of which closes it.
class PromptDialogMgr : public BaseDialog {
public:
    /// Instantiates the prompt under `parent` and calls Init.
    static Ref<PromptDialogMgr> Create(const Ref<Node>& parent, std::string_view content, int btnNum);

    void Init(std::string_view content, int btnNum);
    void SetParams(std::vector<std::string> pms);
    void SetBtn1Text(std::string_view text);
    void SetBtn2Text(std::string_view text);

    /// Replaces all that the button did by `call`, after which the prompt closes without a sound.
    void SetBtn1ClickedEvent(Callback<> call) { SetClickedEvent(*Btn1, std::move(call)); }
    void SetBtn2ClickedEvent(Callback<> call) { SetClickedEvent(*Btn2, std::move(call)); }

    /// The back key no longer closes it.
    void DotCanClose() { CanClose = false; }
    void CloseWithSound(bool isOk);
    void Close() { CloseAnim(""); }

private:
    REFLECT(PromptDialogMgr, BaseDialog, Fields(Btn1, Btn2, Btn1Text, Btn2Text, ContentText),
            Actions(CloseWithSound, Close));

    void SetClickedEvent(Button& button, Callback<> call);

    Ref<Button> Btn1;
    Ref<Button> Btn2;
    Ref<LanguageLabel> Btn1Text;
    Ref<LanguageLabel> Btn2Text;
    Ref<LanguageLabel> ContentText;
};
