#pragma once

#include "ui/common/BaseDialog.h"

class Button;
class LanguageLabel;
class Text;

/// One kind of crew card: its picture, effects and copies owned, with a copy recruited or dismissed for crew tokens.
class CrewCardDialogMgr : public BaseDialog {
public:
    void Init(int crewId);
    void CheckBtnEnabel();
    void Btn1Onclick();
    void Btn2Onclick();
    void Dissmiss();

    int CrewId = 0;
    int NeedToken = 0;
    int FormIndex = 0;
    int PosIndex = 0;
    bool isBest = false;

private:
    REFLECT(CrewCardDialogMgr, BaseDialog,
            Fields(Btn1, Btn2, CardPos, Name, AttrLabels, AttrValues, Attr2, OwnNum, GetTokenValue, NeedTokenValue),
            Actions(Btn1Onclick, Btn2Onclick));

    Task<> IRecruit();
    Task<> IDissmiss();
    void ShowOwned();
    void AfterChange();

    Ref<Button> Btn1;
    Ref<Button> Btn2;
    Ref<Node> CardPos;
    Ref<LanguageLabel> Name;
    std::vector<Ref<LanguageLabel>> AttrLabels;
    std::vector<Ref<Text>> AttrValues;
    Ref<Node> Attr2;
    Ref<Text> OwnNum;
    Ref<Text> GetTokenValue;
    Ref<Text> NeedTokenValue;
    TaskHandle running;
};
