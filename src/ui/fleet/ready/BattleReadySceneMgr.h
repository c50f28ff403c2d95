#pragma once

#include "engine/scene/Node.h"
#include "ui/fleet/ready/FleetOffer.h"

class AlphaGroup;
class BattleReadyCaptainUI;
class BattleShipItemUI;
class ChangeCaptainSceneMgr;
class CrewFormPicker;
class Image;
class LanguageLabel;
class ScrollView;
class ShipRatingsUI;
class Sprite;
class Text;
class Toggle;

/// The last stop before every kind of battle: the player picks ship, captain and crew form, and the fight button
/// starts whatever the screen was opened for.
class BattleReadySceneMgr : public Component {
public:
    enum class Entrance {
        FromMenu,
        FromEventMatch,
        FromBoss,
        FromTeam,
        FromPve,
        FromTraining,
        FromOwnClanRoom,
        FromJoinedClanRoom,
    };

    static inline Ref<BattleReadySceneMgr> Ins;

    // The menu calls at most one of these, before the screen starts. Without one it prepares a normal match.

    void FromActiveMatch(int index);
    void FromGuildBoss();
    void FromGuild(bool isSelfCreate);
    void FromTeamIn();
    void FromTrainingIn();
    void FromPveIn();
    Entrance OpenedFor() const { return entrance; }

    // Leaving

    void Fight();
    void BackMain();
    /// Whatever is under way on the screen.
    void ForceBackMain();
    /// A clan room has been closed.
    void DestroyById(int64_t roomId);
    void AutoBackGuild();
    void BackBossBattle();

    // Ship and captain (BattleReadyChoice.cpp)

    const FleetOffer& Offer() const { return offer; }
    const Shared<MyShip>& ChosenShip() const;
    void OnClickItem(const Ref<BattleShipItemUI>& item);
    void ChangeCaptain();
    void ChangeCaptainBack();
    /// Both give the chosen ship that captain and close the captains' panel. In an exchange, the ship that had him
    /// gets the chosen ship's.
    void AssignCaptain(int id);
    void ExchangeCaptain(int id);

private:
    REFLECT(BattleReadySceneMgr, Component,
            Fields(Main, ShipList, Item, SelectIcon, ShipName, Ratings, CaptainUI, CaptainSceneMgr, Forms, BalloonRoom,
                   FightBtn, FightText, Btn2Spr, RemainingTime, BackBtn, GlobalToggle, newTag),
            Actions(Fight, BackMain, ChangeCaptain, ChangeCaptainBack, BeginUiAnim, EndUiAnim, ListFadeOut, ListFadeIn,
                    CaptainItemsFadeOut, CaptainItemsFadeIn));

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void ShowReadyButton();
    void CountDownTo(std::function<DateTime()> deadline);
    Task<> ICountDown(std::function<DateTime()> deadline);
    /// Closes the screen, and shows the one that opened it.
    void ReturnToOpener();
    void RestoreStage() const;

    // BattleReadyFight.cpp
    bool CanFight() const;
    Task<> IFightNormal();
    Task<> ICheckGuide();
    /// Waits for the event match with the chosen ship and its captain first, then, when the whole fleet fights, every
    /// other listed ship with its captain, in list order.
    void StartActiveMatch() const;
    Task<> I2Boss();
    /// After a refused challenge: back to a refreshed boss page, or to the menu when the boss is gone.
    Task<> IGetBossInfo();
    Task<> IReadyForTeam();
    void FightPve() const;
    Task<> ITrain();
    Task<> ICreateClanRoom();
    Task<> IReadyForClanRoom();

    // BattleReadyChoice.cpp
    void InitList();
    void ScrollTo(int idex);
    void ChangeSelectItem(const Ref<BattleShipItemUI>& item);
    void ReloadCaptain();
    void BackFromChangeCaptain(bool isChange);

    // The events of the clips that open and close the captains' panel
    void BeginUiAnim();
    void EndUiAnim();
    void ListFadeOut();
    void ListFadeIn();
    void CaptainItemsFadeOut();
    void CaptainItemsFadeIn();

    /// All but the captains' panel.
    Ref<AlphaGroup> Main;
    Ref<ScrollView> ShipList;
    Ref<BattleShipItemUI> Item;
    Ref<Node> SelectIcon;
    Ref<LanguageLabel> ShipName;
    Ref<ShipRatingsUI> Ratings;
    Ref<BattleReadyCaptainUI> CaptainUI;
    Ref<ChangeCaptainSceneMgr> CaptainSceneMgr;
    Ref<CrewFormPicker> Forms;
    /// Room for the guide's balloon above the fight button.
    Ref<Node> BalloonRoom;
    Ref<Image> FightBtn;
    Ref<LanguageLabel> FightText;
    /// The fight button's look where it only says that the player is ready.
    Shared<Sprite> Btn2Spr;
    Ref<Text> RemainingTime;
    Ref<Node> BackBtn;
    /// Whether a new clan room is matched with the whole world.
    Ref<Toggle> GlobalToggle;
    Ref<Node> newTag;

    Entrance entrance = Entrance::FromMenu;
    Shared<MyActiveMatchInfo> ActiveMatchInfo;
    int64_t RoomId = 0;
    FleetOffer offer;
    std::vector<Ref<BattleShipItemUI>> Items;
    Ref<BattleShipItemUI> CurSelectedItem;
    bool IsUIAnimationing = false;
    bool IsChoosingChaptain = false;
};
