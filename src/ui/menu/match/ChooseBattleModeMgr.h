#pragma once

#include "ui/common/BaseDialog.h"

class ActiveMatchCardUI;
class Button;
class LanguageLabel;

/// What the battle button opens: a card for each kind of battle, with what unlocks it, and the way to the training.
/// The menu destroys it once the chosen screen is there.
class ChooseBattleModeMgr : public BaseDialog {
public:
    static inline Ref<ChooseBattleModeMgr> Ins;

    /// Normal match, team battle, chapters and event match.
    void Btn1Callback();
    void Btn2Callback();
    void Btn3Callback();
    void Btn4Callback();
    void ToTraining();
    void Close();

private:
    REFLECT(ChooseBattleModeMgr, BaseDialog,
            Fields(Btn2, Btn3, Btn4, UnlockText, UnlockText2, UnlockText3, Dot, Dot2, EventCard),
            Actions(Btn1Callback, Btn2Callback, Btn3Callback, Btn4Callback, ToTraining, Close));

    void OnCreate() override;
    void OnFrame() override;

    void ShowLocks();
    void ConfirmToTraining();
    Task<> ICheckGuide();

    Ref<Button> Btn2;
    Ref<Button> Btn3;
    Ref<Button> Btn4;
    /// The parent of each is the card's padlock.
    Ref<LanguageLabel> UnlockText;
    Ref<LanguageLabel> UnlockText2;
    Ref<LanguageLabel> UnlockText3;
    /// Rewards wait in the event matches, and in the chapters.
    Ref<Node> Dot;
    Ref<Node> Dot2;
    Ref<ActiveMatchCardUI> EventCard;
};
