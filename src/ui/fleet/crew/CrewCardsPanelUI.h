#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "ui/fleet/crew/CrewFormHost.h"

class AlphaGroup;
class CrewCardBtnUI;
class CrewCardCompareUI;
class CrewRightAttrUI;
class CrewRightCardDetailUI;
class CrewRightCardsUI;
class LanguageLabel;
class RecycledList;
class Sprite;
class Text;
class TextInput;

/// The crew forms: thirty slots in three colours, where cards are placed, swapped and taken out, and slots opened;
/// beside them the form's effects, the cards to choose from, or the chosen card. The server agrees to each change
/// before it shows.
class CrewCardsPanelUI : public Component, public CrewFormHost {
public:
    static inline Ref<CrewCardsPanelUI> Ins;

    /// The colours of the cards that the crew guide places, which are also their slots' groups.
    static constexpr int GreenCrew = 2;
    static constexpr int BlueCrew = 3;

    void SelectCard(const Ref<CrewCardBtnUI>& card, bool withSound);
    void FormBtnOnclick(int index) override;
    int CurFormIndex() const override { return curFormIndex; }
    Shared<Sprite> FormRowSprite(bool current) const override { return current ? FormBtnSpr2 : FormBtnSpr1; }
    void ShowForms();
    void SetForm(int index);

    void ShowAttrPanel();
    void ShowCardsPanel(int type, bool isChange);
    void ShowCardDetailPanel(int id);
    void ShowAllCardsPanel() { ShowCardsPanel(0, false); }
    void ShowChangeCardsPanel();
    void HideChangeCardsPanel();

    void EquipCrewB(int id);
    void ChangeCurCrewB(int id);
    void RemoveCurCrewB();
    void ClearCurFormB();

    void ShowRename();
    void Rename();
    /// The colour group whose next slot opens by level: the one with fewest open, the earlier on a tie.
    int GetNextOpenLvType() const;
    /// The first open empty slot of the group, else with `nextType` of any; -1 for none.
    int ChekNext(int type, bool nextType) const;
    /// The slot in `QuickOpenCrewPos` has been opened for gems.
    void QuickOpenE();

    std::vector<int> FormCrewIds;
    Ref<CrewCardBtnUI> CurCrewCard;
    Ref<CrewCardBtnUI> QuickOpenCrewPos;

private:
    REFLECT(CrewCardsPanelUI, Component,
            Fields(SelectedIcon, FormName, LvText, RenameField, FormsPanel, FormBtnArrow, BtnsList, FormBtnSpr1,
                   FormBtnSpr2, RightTitle, RightAttrPanel, RightCardsPanel, RightCardDetailPanel, ComparePanel,
                   CardsPanel, Bottom),
            Actions(ShowForms, ShowRename, Rename));

    void OnCreate() override;
    void OnEnable() override;
    Task<> IStart();
    Task<> IChangeForm(int crewFormIndex, int crewIndex, int oldCrewId, int newCrewId);
    Task<> IRename(int formIndex, std::string name);
    void ShowOnly(const Ref<Node>& panel, std::string_view title);
    void ShowFormName();
    void AddLevels(int id, int sign);
    void EquipCrewE(int id);
    void ChangeCurCrewE(int id);
    void RemoveCurCrewE();
    void ClearCurFormE();
    void SetSlot(int slot, int id);
    int LevelTotal() const;
    void StartChange(int crewIndex, int oldCrewId, int newCrewId);
    /// Where the crew guide places a card of that colour: the colour's first open empty slot, while the form holds no
    /// card of it and the player has one left to place; else none.
    Ref<Node> GuideSlotFor(int colour) const;

    Ref<Node> SelectedIcon;
    Ref<LanguageLabel> FormName;
    Ref<Text> LvText;
    Ref<TextInput> RenameField;
    Ref<AlphaGroup> FormsPanel;
    Ref<Node> FormBtnArrow;
    Ref<RecycledList> BtnsList;
    Shared<Sprite> FormBtnSpr1;
    Shared<Sprite> FormBtnSpr2;
    Ref<LanguageLabel> RightTitle;
    Ref<CrewRightAttrUI> RightAttrPanel;
    Ref<CrewRightCardsUI> RightCardsPanel;
    Ref<CrewRightCardDetailUI> RightCardDetailPanel;
    Ref<CrewCardCompareUI> ComparePanel;
    Ref<Node> CardsPanel;
    Ref<Node> Bottom;

    std::vector<Ref<CrewCardBtnUI>> Cards;
    int curFormIndex = -1;
    bool IsShow = false;
    bool IsAnimaition = false;
    bool hasInit = false;
    TaskHandle changing;
};
