#pragma once

#include "engine/core/Shared.h"
#include "ui/common/BaseDialog.h"

class Button;
class Image;
class LanguageLabel;
class ScrollView;
class Sprite;
class Text;

/// The daily sign-in: a card for each item that the server drew for this cycle, and the claim of the next one, free
/// once a day or made up for gems while missed days remain.
class SignSceneMgr : public BaseDialog {
public:
    /// What a card shows.
    enum State { Waiting, Claimable, Claimed };

    static inline Ref<SignSceneMgr> Ins;

    void Receive();
    void Close() { CloseAnim(SoundMgr::ButtonOff); }

    void OnCreate() override;
    void OnDestroy() override;

    std::vector<Ref<Node>> Items;
    int CurIndex = 0; ///< The claimed count when the cards were last drawn.

private:
    REFLECT(SignSceneMgr, BaseDialog,
            Fields(CaptainItem, GoldItem, ShipItem, DiamondItem, CrewTokenItem, ItemBgSpr1, ItemBgSpr2,
                   ScrollViewContent, Scroll, ReceiveBtn, ReceiveBtn2, SignCost, CaptainCardBgSprs, Des, TopImage,
                   HolidayImage),
            Actions(Receive, Close));

    void Init();
    Ref<Node> BuildCard(const Msg::SignItem& item);
    void ChangeItemState(const Ref<Node>& card, State state);
    void ShowAllStates();
    void LightAcition(const Ref<Image>& light);
    void CheckBtnEnable();
    void ScrollTo(int line);
    void ShowHoliday();
    Task<> IRemaining();
    Task<> IReceive();
    void ShowClaimed(int gem);

    Ref<Node> CaptainItem;
    Ref<Node> GoldItem;
    Ref<Node> ShipItem;
    Ref<Node> DiamondItem;
    Ref<Node> CrewTokenItem;
    Shared<Sprite> ItemBgSpr1; ///< Of the card that can be claimed.
    Shared<Sprite> ItemBgSpr2;
    Ref<Node> ScrollViewContent;
    Ref<ScrollView> Scroll;
    Ref<Button> ReceiveBtn;
    Ref<Node> ReceiveBtn2; ///< The make-up claim, with its price.
    Ref<Text> SignCost;
    std::vector<Shared<Sprite>> CaptainCardBgSprs; ///< By quality, counted from 1.
    Ref<LanguageLabel> Des;
    Ref<Image> TopImage;
    Ref<Image> HolidayImage;
};
