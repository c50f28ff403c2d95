#pragma once

#include "ui/common/BaseDialog.h"

class Button;
class LanguageLabel;

/// Shows which permissions the game has, and leads to the system's page for those that it lacks.
class PremissionSettingSceneMgr : public BaseDialog {
public:
    void ToOpen(int index);
    void OpenDes(int index);
    void CloseDes();

private:
    REFLECT(PremissionSettingSceneMgr, BaseDialog, Fields(DesPanel, DesTitle, DesContent, Btns),
            Actions(ToOpen, OpenDes, CloseDes));

    void OnCreate() override;
    void CheckBtnsState();

    Ref<Node> DesPanel;
    Ref<LanguageLabel> DesTitle;
    Ref<LanguageLabel> DesContent;
    std::vector<Ref<Button>> Btns;
};
