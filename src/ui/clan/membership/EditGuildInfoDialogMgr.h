/*
 * Declares the form that both founds and edits a clan. Callers go through Open, which loads the
 * dialog and sets its mode by InitSate; the public methods after that serve its buttons, the
 * emblem cells, the swipe and the region picker. The chosen values wait in the private fields
 * until a request sends them, so closing the dialog drops them.
 */
#pragma once

#include "engine/core/Shared.h"
#include "protocol/msg.pb.h"
#include "ui/common/BaseDialog.h"

class Button;
class FoldPanel;
class GuildIconUI;
class Image;
class LanguageLabel;
class Rect;
class Sprite;
class Text;
class TextInput;

/// Founds a clan, or changes the own clan's emblem, region, rule of joining, trophies asked and description. Its name
/// changes through ModifyGuildNameDialog instead.
class EditGuildInfoDialogMgr : public BaseDialog {
public:
    static inline Ref<EditGuildInfoDialogMgr> Ins;

    // Also the highest emblem number, as emblems count from 1.
    static constexpr int IconCount = 88;
    static constexpr int IconsPerPage = 24;

    /// Opens the dialog under the overlay, to found a clan or to edit the own.
    static void Open(bool isCreate);

    void InitSate(bool isCreate);
    void ChangeRegion(const std::string& region);
    void SetName(const std::string& name);
    // Takes an emblem number from 1 to IconCount, and needs the grid to be complete.
    void ChangeSelectIcon(int index);
    void ChangePage(bool toNext);

    void Create();
    void ModifyInfo();
    void ShowChosseIcon();
    void SaveIcon();
    // `page` counts from 0; values outside the pages are ignored.
    void PageIconOnclick(int page);
    void BeginEditDes();
    void EndEditDes();
    void ChangeCondition(bool toNext);
    void ChangeNeedCup(bool toNext);
    void ShowEditCountry();
    void ModifyName();

private:
    REFLECT(EditGuildInfoDialogMgr, BaseDialog,
            Fields(GuildIcon, GuildName, GuildNameEditBtn, GuildId, IconFold, IconPanelItem, IconPages, IconItem,
                   PageIcons, PageIconSpr, PageIconSelecedSpr, ChangeIconBtn, SaveIconBtn, NameInput, DesInput, Des,
                   DesHint, ConditionText, NeedCupText, CreateCostText, CreateBtn, SaveBtn, CancelBtn, Flag),
            Actions(Create, ModifyInfo, ShowChosseIcon, SaveIcon, PageIconOnclick, BeginEditDes, EndEditDes,
                    ChangeCondition, ChangeNeedCup, ShowEditCountry, ModifyName));

    void OnCreate() override;
    void OnDestroy() override;

    std::string Description() const;
    void ShowDescription(const std::string& text);
    void SetPage(int index);
    void ShowPage(int index, bool shown);
    float PageWidth() const;
    Task<> InitIcons();
    Task<> ScrollAnim(int outIndex, int inIndex);
    Task<> ICreate();
    Task<> IModifyInfo();
    // Gets the text as it was sent, which may differ from the field `description` by then.
    void OnEdited(const std::string& description);

    Ref<Image> GuildIcon;
    Ref<Text> GuildName;
    Ref<Node> GuildNameEditBtn;
    Ref<LanguageLabel> GuildId;
    Ref<FoldPanel> IconFold;
    Ref<Rect> IconPanelItem;
    std::vector<Ref<Node>> IconPages;
    Ref<Node> IconItem;
    std::vector<Ref<Image>> PageIcons;
    Shared<Sprite> PageIconSpr;
    Shared<Sprite> PageIconSelecedSpr;
    Ref<Button> ChangeIconBtn;
    Ref<Node> SaveIconBtn;
    Ref<TextInput> NameInput;
    Ref<TextInput> DesInput;
    Ref<Text> Des;
    Ref<Node> DesHint;
    Ref<LanguageLabel> ConditionText;
    Ref<Text> NeedCupText;
    Ref<Text> CreateCostText;
    Ref<Node> CreateBtn;
    Ref<Node> SaveBtn;
    Ref<Node> CancelBtn;
    Ref<Image> Flag;

    // Emblem n is at n - 1. Filled bit by bit by InitIcons.
    std::vector<Ref<GuildIconUI>> Icons;
    // The arena scores in table order, indexed by CurNeedCupIndex; may be empty, and then "-" is
    // shown.
    std::vector<int> NeedCupValues;
    std::string Region;
    std::string description;
    std::string clanName;
    // Counts from 0; -1 until the grid is built.
    int CurPage = -1;
    // Counts from 1, and must have a cell in Icons once the grid is built.
    int CurIconIndex = 25;
    // From 1 to 3, and part of the key of the text shown.
    int CurConditionIndex = 1;
    // Counts from 0, one less than the value in the clan's record.
    int CurNeedCupIndex = 0;
    // Set only when InitSate uses the founding defaults.
    int CrateCost = 0;
};
