#pragma once

#include "engine/scene/Node.h"

class LanguageLabel;
class Text;

/// The showroom: one captain's model at a time, with a button that puts him in command.
class CaptainsMgr : public Component {
public:
    void Pre();
    void Next();
    void Confirm();
    void ReturnHome();

private:
    REFLECT(CaptainsMgr, Component, Fields(ShipPos, Name, CaptainName, SkillText, ConfirmBtn, BtnText),
            Actions(Pre, Next, Confirm, ReturnHome));

    void OnStart() override;

    void SetObj(int id);
    Task<> IConfirm();

    Ref<Node> ShipPos;
    Ref<Text> Name;
    Ref<Text> CaptainName;
    Ref<LanguageLabel> SkillText;
    Ref<Node> ConfirmBtn;
    Ref<Text> BtnText;

    Ref<Node> Obj;
    int CurId = 0;
    int MaxNum = 0;
};
