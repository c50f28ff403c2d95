#pragma once

#include "engine/scene/Node.h"

class Button;
class LanguageLabel;
class RecycledList;

/// The chapter screen: the ten chapters and the final mode side by side, and the buttons that start or continue a run.
class PveMgr : public Component {
public:
    static inline Ref<PveMgr> Ins;

    /// Redraws the items where the list stands.
    void Refresh();

    void Battle();
    void Continue();
    void ShowRules();
    void BackMain();

private:
    REFLECT(PveMgr, Component, Fields(ListView, Btn1, Btn1Text, Btn2, Btn2Text),
            Actions(Battle, Continue, ShowRules, BackMain));

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    Task<> IToCurIndex();
    void ShowButtons();
    void CheckBtnEnable();

    Ref<RecycledList> ListView;
    /// Continues the run in progress.
    Ref<Node> Btn1;
    Ref<LanguageLabel> Btn1Text;
    /// Starts a new one.
    Ref<Button> Btn2;
    Ref<LanguageLabel> Btn2Text;
};
