/*
 * Declares the tile for one ship, which must be given its ship and screen through Init before it
 * can be clicked.
 */
#pragma once

#include "config/Row.h"
#include "engine/scene/Node.h"

class BattleReadySceneMgr;
class CaptainItemUI;
class Image;
class LanguageLabel;
class Sprite;
class Text;
struct MyCaptain;
struct MyShip;

/// One ship in the battle-ready screen's list, with its captain.
class BattleShipItemUI : public Component {
public:
    void Init(const Shared<MyShip>& shown, const Ref<BattleReadySceneMgr>& brsm);
    /// Null leaves the place empty.
    void SetCaptain(const Shared<MyCaptain>& captain);
    void OnClick();

    /// The screen's copy.
    Shared<MyShip> ship;
    // The ship's config row, fetched again on each redraw and not set before Init.
    Row<Config::ships> Rd;

private:
    REFLECT(BattleShipItemUI, Component,
            Fields(Bg, QualitySpr, ShipIcon, Name, PRText, LVValue, GradeIcon, GradeStars, YokeSkillBg, TaskIcon,
                   CaptainItem, AddCaptainBtnBg),
            Actions(OnClick));

    void ChangeState();
    void ShowGrade();

    Ref<Image> Bg;
    // Indexed by quality minus one, so it needs a sprite for every quality a listed ship can have.
    std::vector<Shared<Sprite>> QualitySpr;
    Ref<Image> ShipIcon;
    Ref<LanguageLabel> Name;
    Ref<Text> PRText;
    Ref<Text> LVValue;
    Ref<Image> GradeIcon;
    // In the order they light up. Their number caps the stars that can be shown.
    std::vector<Ref<Node>> GradeStars;
    Ref<Node> YokeSkillBg;
    Ref<Node> TaskIcon;
    Ref<CaptainItemUI> CaptainItem;
    Ref<Node> AddCaptainBtnBg;

    // Set by Init, and receives the clicks.
    Ref<BattleReadySceneMgr> Mgr;
};
