#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

class Image;
class LanguageLabel;
class RecycledList;
class Text;

/// The title bar of a chapter: its name and level, the enemies' hit points, the buffs held, and the run's clock.
class PveTitleUI : public Component {
public:
    static inline Ref<PveTitleUI> Ins;

    /// Takes the enemies of a new level. The clock runs on.
    void Refresh();

    bool IsTimeOut() const { return dur <= 0; }
    /// Whole seconds left.
    int GetDur() const { return ToInt(dur); }
    /// Adds the time that an advert wins.
    void AddDur();

    void ShowBuff();
    void ShowBuffUI();
    void HideBuffUI();
    void Pause();

    /// The clock runs.
    bool CanRemaing = false;
    Ref<Node> BuffPanel;

    void OnCreate() override;
    void OnAfterFrame() override;

private:
    REFLECT(PveTitleUI, Component, Fields(HPImg, TimeTxt, HpTxt, Name, Level, BuffPanel, ListView),
            Actions(ShowBuff, ShowBuffUI, HideBuffUI, Pause));

    static int GetCurHp();
    void ShowStage();
    void ShowHp(int hp);
    void FollowHP(int from);

    Ref<Image> HPImg;
    Ref<Text> TimeTxt;
    Ref<Text> HpTxt;
    Ref<LanguageLabel> Name;
    Ref<LanguageLabel> Level;
    Ref<RecycledList> ListView;

    /// The enemies' hit points as last seen, and at the level's start.
    int bhp = 0;
    int totalHp = 0;
    float dur = 0;
    Tween slide;
};
