#pragma once

#include "config/Row.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/layout/Bounds.h"
#include "protocol/msg.pb.h"
#include "rules/ShipGrowth.h"
#include "ui/widgets/PaidOutcome.h"

#include <functional>

#include <map>
#include <optional>
#include <set>
#include <string>

class BondBadgeUI;
class Button;
class Image;
class LanguageLabel;
class PaidAction;
class ShipChangeSkinUI;
class ShipCoatingDetailUI;
class ShipSkinDetailUI;
class ShipCoatingListUI;
class TabStrip;
class Toggle;
class RadarImage;
class Rect;
class ShipDetailStateBuildUI;
class ShipDetailStateLockUI;
class ShipDetailStatePartsUpUI;
class ShipDetailStateUpGradeUI;
class ShipGradeUI;
class Sprite;
class Text;
struct MyShip;

/// One ship of the fleet at a time: its model, name, grade, level and experience, rating, attributes and skills, and
/// a panel with the one growth step that the ship can take next. It pages through the ships of the ship list.
class ShipsDetailSceneMgr : public Component {
public:
    static inline Ref<ShipsDetailSceneMgr> Ins;

    void Init(int shipId);

    void CheckState();
    void RefreshState();
    /// The state and grade are drawn again when the screen shows next.
    void NeedRefreshLeft() { IsNeedRefreshLeft = true; }
    void CheckSellBtnEnable();

    // Growth, bound to the buttons of the state panels and of the packages.
    void Build();
    void UpgradeModule(int index);
    void UpgradeShip();
    void UseExpPackage(int index);

    void ChangeRightShow();
    /// 0 the attributes, 1 the skins, 2 the coatings.
    void ChangeShowingState(int state);
    void ChangeSelectCoating(int id);
    void ChangeSelectSkin(const Row<Config::ship_skin>& rd, int type);
    void CheckHasNewSkin();
    void RefreshShipSkinItemState();
    /// The model wears the coating that runs, else the first while the coatings show.
    void ShowCoating();
    void ChangeShip(bool next);
    void ShowAttrDetail();
    void ShowYokeDetail();
    void ShowCannonHelpInfo();
    void SellParts();
    void ExChangeParts();
    void BackMain();

    /// The experience count-up; with `endLvUp` it ends with the level-up dialog.
    Task<> IAnimationAddExp(int addExp, bool endLvUp);
    void PlayLvupAnim();
    void PlayGradupAnim();

    int CurShipId = 0;
    Shared<MyShip> CurMyShip;
    std::vector<Shared<MyShip>> MyShips;
    Row<Config::ships> Rd;
    int CurIndex = -1;
    Rules::ShipStage State = Rules::ShipStage::Locked;
    bool IsAnimation = false;
    bool IsNeedRefreshLeft = false;
    Ref<Node> Ship;
    Ref<Node> LvUpAnim;

private:
    REFLECT(ShipsDetailSceneMgr, Component,
            Fields(SkillIcon, SkillDes, Name, PrValue, PrBg, PrBgSprs, Grade, AttrValues, AttrProgressbars, SpeedStars,
                   LvText, ExpPrrgress, ExpText, ExpValueColor1, ExpValueColor2, ExpPackageBtns, ExpPackageValues,
                   Attr3Text, State1, State2, State3, State4, State5, AttrsPanel, ComparePanel, CompareImage,
                   CompareSubText, AttrsBtnImage, AttrsBtnSpr1, AttrsBtnSpr2, Bond, Paid, Strip, SkinList, SkinDetail,
                   CoatingList, CoatingDetail, AttrLeftPanel, AttrRightPanel, SkinLeftPanel, SkinRightPanel,
                   CoatingLeftPanel, CoatingRightPanel, TopBtn1, TopBtn2, TopBtn3, ButtonTextSelectColor),
            Actions(Build, UpgradeModule, UpgradeShip, UseExpPackage, ChangeRightShow, ChangeShip, ShowAttrDetail,
                    ShowYokeDetail, ShowCannonHelpInfo, SellParts, ExChangeParts, BackMain));

    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    // ShipsDetailSceneMgr.cpp
    void SetShip(int id);
    void PlaceModel();
    void FrameShip();
    Bounds ShipRoom() const;
    void RefreshLeft();
    void OnMsgNotice(const Msg::Notice& notice);
    Task<> IPlayBirdSound();
    void RunFirstFrameGuide();
    void CheckGuidStep(int nowStep);
    void Pay(int gold, std::function<Task<PaidOutcome>()> send, Callback<> onSuccess);
    Task<PaidOutcome> IBuild();
    Task<PaidOutcome> IUpgradeModule();
    Task<PaidOutcome> IUpgradeShip();
    void OnBuilt();
    void OnModuleUpgraded();
    void OnGradedUp();
    Task<> IUseExpPackage(int index);

    // ShipsDetailViews.cpp
    void RefreshRight();
    void RefreshBottom();
    void RefreshExpPackage();
    void SetExpBtnEnable(int index, bool enable);
    void ReSetLv(int curLv, int maxLv);
    void ReSetExp();
    void ReSetGrade(int grade);
    void ShowCompare();
    int AttrValue(ShipPart part) const;

    // ShipsDetailAnims.cpp
    static constexpr std::string_view ChangePrTask = "IChangePr";
    static int GetMaxLvByGrade(int grade);
    /// An id for a tween of the grade effect, kept so that the screen's end can kill it.
    std::string AnimId(const Ref<Node>& node, std::string_view suffix = {});
    void PlayGradeUpStarAnim();
    void PlayNewBandAnim();
    void FlashGradeIcon();
    void PlayNewStarAnim(int star);
    /// The copy grows and fades, and then the grade-up dialog opens.
    void FadeAway(const Ref<Node>& copy, float scale);
    Task<> IChangePr();
    void EndGradeUp();
    void EndLvUp();
    void RestartCountUps();
    Task<> IChangeAttrProgress(int index);
    void CountPr();
    void OpenLvUpDialog(bool isGradeUp);
    void PlayChangeShowingAnimation();
    /// The chosen tab cannot be pressed again, and its caption takes the chosen colour.
    void ChangeSelectBtn();
    /// Where the template puts the panel.
    float RestX(const Ref<Rect>& panel);

    Ref<Image> SkillIcon;
    Ref<LanguageLabel> SkillDes;
    Ref<LanguageLabel> Name;
    Ref<Text> PrValue;
    Ref<Image> PrBg;
    std::vector<Shared<Sprite>> PrBgSprs;
    Ref<ShipGradeUI> Grade;
    std::vector<Ref<Text>> AttrValues;
    std::vector<Ref<Image>> AttrProgressbars;
    std::vector<Ref<Node>> SpeedStars;
    Ref<LanguageLabel> LvText;
    Ref<Image> ExpPrrgress;
    Ref<Text> ExpText;
    Color ExpValueColor1;
    Color ExpValueColor2;
    std::vector<Ref<Button>> ExpPackageBtns;
    std::vector<Ref<Text>> ExpPackageValues;
    Ref<LanguageLabel> Attr3Text;
    Ref<ShipDetailStateLockUI> State1;
    Ref<ShipDetailStateBuildUI> State2;
    Ref<ShipDetailStatePartsUpUI> State3;
    Ref<ShipDetailStateUpGradeUI> State4;
    Ref<Node> State5;
    Ref<Node> AttrsPanel;
    Ref<Node> ComparePanel;
    Ref<RadarImage> CompareImage;
    Ref<LanguageLabel> CompareSubText;
    Ref<Image> AttrsBtnImage;
    Shared<Sprite> AttrsBtnSpr1;
    Shared<Sprite> AttrsBtnSpr2;
    Ref<BondBadgeUI> Bond;
    Ref<PaidAction> Paid;
    Ref<TabStrip> Strip;
    Ref<Toggle> TopBtn1;
    Ref<Toggle> TopBtn2;
    Ref<Toggle> TopBtn3;
    Color ButtonTextSelectColor;
    Ref<ShipChangeSkinUI> SkinList;
    Ref<ShipSkinDetailUI> SkinDetail;
    Ref<ShipCoatingListUI> CoatingList;
    Ref<ShipCoatingDetailUI> CoatingDetail;
    Ref<Rect> AttrLeftPanel;
    Ref<Rect> AttrRightPanel;
    Ref<Rect> SkinLeftPanel;
    Ref<Rect> SkinRightPanel;
    Ref<Rect> CoatingLeftPanel;
    Ref<Rect> CoatingRightPanel;
    Ref<Rect> ShowingLeft;
    Ref<Rect> ShowingRight;
    Tween ChangeShowingSeq;
    std::map<const Rect*, float> restX;
    int ShowingState = 0;

    Tween Seq;
    bool IsShowAttrs = true;
    int CurExp = 0;
    int MaxExp = 0;
    int CurLv = 0;
    /// The attribute count-ups, by module number.
    std::map<int, TaskHandle> CList;
    TaskHandle running;
    int upgrading = 0; ///< The module of the upgrade under way.
    std::set<std::string> AllAnimIds;

    /// What the ship was last framed for: the camera moves again only when one of these changes.
    struct Framing {
        const Node* ship = nullptr;
        const Rect* left = nullptr;
        const Rect* right = nullptr;
        glm::ivec2 screen{0};
        std::size_t meshes = 0;
        bool operator==(const Framing&) const = default;
    };
    Framing framed;
    /// Where the template puts the camera; framing moves it back from there, never nearer.
    std::optional<Vec3> designedEye;
};
