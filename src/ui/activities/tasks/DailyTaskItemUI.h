#pragma once

#include "engine/ui/controls/RecycledList.h"

class DailyTaskSceneMgr;
class Image;
class LanguageLabel;
class Text;

/// One of the day's tasks: its progress and score, and its claim once it is done.
class DailyTaskItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override { Init(idx); }
    void Init(int index);
    void Receive();

    int Index = 0;

private:
    REFLECT(DailyTaskItemUI, Component,
            Fields(Name, Content, ScoreText, ProgressText, ProgressBar, ProgressBg, CompletedIcon, ReceiveBtn),
            Actions(Receive));

    Task<> IReceive();

    Ref<LanguageLabel> Name;
    Ref<LanguageLabel> Content;
    Ref<Text> ScoreText;
    Ref<Text> ProgressText;
    Ref<Image> ProgressBar;
    Ref<Node> ProgressBg;
    Ref<Node> CompletedIcon;
    Ref<Node> ReceiveBtn;
    Ref<DailyTaskSceneMgr> Mgr;
};
