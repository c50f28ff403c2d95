#pragma once

#include "engine/core/Shared.h"
#include "ui/battle/modes/ModeWidget.h"

class AlphaGroup;
class Image;
class LanguageLabel;
class Rect;
class Sprite;

/// The escort's display: the clock, the way that the ship has made, its speed, and a line on what to do.
class HuSongUI : public ModeWidget {
public:
    /// The number of escorts while they push the ship, which may exceed the top speed; else 0 or `Escort::Drifting`.
    static int ShownSpeed();
    /// Whether the own ship is within the escorted ship's zone.
    static bool isMyShipIn();

    Tween PlayOverAnim(int winTeam) override;

    void OnStart() override;
    void OnFrame() override;

private:
    REFLECT(HuSongUI, ModeWidget,
            Fields(TimeText, Process, ProcessBg, LockPanel, LockIcon1, LockIcon2, NumBg, Num, MidLine, TipsBg,
                   ArrowPanel, Arrows, TipsText, BeginText, ProcessBgSpr2, ProcessSpr2, MidLineSpr2, NumBgSpr2,
                   ArrowSpr1, ArrowSpr2, AddTime));

    void DressForRaiders();
    /// Whether the escort has started.
    bool CheckUnlock();
    void SetNowSpeed(int value);
    /// Takes the team that the ship's movement favours, or 0.
    void SetNowState(int value);

    Ref<Text> TimeText;
    Ref<Image> Process;
    Ref<Image> ProcessBg;
    Ref<Node> LockPanel;
    /// The emblems of the escorts and of the raiders. The own one stands on the left.
    Ref<Rect> LockIcon1;
    Ref<Rect> LockIcon2;
    Ref<Image> NumBg;
    Ref<Text> Num;
    Ref<Image> MidLine;
    Ref<AlphaGroup> TipsBg;
    Ref<Rect> ArrowPanel;
    std::vector<Ref<Image>> Arrows;
    Ref<LanguageLabel> TipsText;
    Ref<LanguageLabel> BeginText;
    Ref<Text> AddTime;

    /// The raiders' pictures.
    Shared<Sprite> ProcessBgSpr2;
    Shared<Sprite> ProcessSpr2;
    Shared<Sprite> MidLineSpr2;
    Shared<Sprite> NumBgSpr2;
    /// The arrows of good news, and of bad.
    Shared<Sprite> ArrowSpr1;
    Shared<Sprite> ArrowSpr2;

    int nowState = 0;
    Tween Seq;
};
