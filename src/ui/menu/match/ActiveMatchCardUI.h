#pragma once

#include "engine/core/Shared.h"
#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"

class Image;
class LanguageLabel;
class Sprite;
class Text;
struct MyActiveMatchInfo;

/// The mode choice's picture of the event match that is open or opens next, with its countdown.
class ActiveMatchCardUI : public Component {
public:
    /// A player who may not take part sees no countdown.
    bool IsLocked = false;

private:
    REFLECT(ActiveMatchCardUI, Component,
            Fields(Picture, Icon, ModeIcon, ShipName, ActiveMatchName, RemainingLabel, RemainingTime,
                   RemainingTimeColor1, RemainingTimeColor2, Btn4Bg1, Btn4Bg2, ModeSprs, Icon1Spr, Icon2Spr,
                   ModeIcon6Spr));

    void OnEnable() override;
    void OnFrame() override;

    void RefreshState();
    void ShowPicture();
    void ShowShip(int shipId);
    void ShowCountdown();

    Ref<Image> Picture;
    Ref<Image> Icon;
    Ref<Image> ModeIcon;
    Ref<LanguageLabel> ShipName;
    Ref<LanguageLabel> ActiveMatchName;
    Ref<LanguageLabel> RemainingLabel;
    Ref<Text> RemainingTime;
    /// Before an opening, and during one.
    Color RemainingTimeColor1;
    Color RemainingTimeColor2;
    /// The usual background, and that of a fleet match.
    Shared<Sprite> Btn4Bg1;
    Shared<Sprite> Btn4Bg2;
    /// A fleet match's emblem, by quality.
    std::vector<Shared<Sprite>> ModeSprs;
    /// For the top level, for clans, and the badge of a limited clan match.
    Shared<Sprite> Icon1Spr;
    Shared<Sprite> Icon2Spr;
    Shared<Sprite> ModeIcon6Spr;

    Shared<MyActiveMatchInfo> CurMatchInfo;
    bool isOpen = false;
};
