#pragma once

#include "engine/core/Shared.h"
#include "ui/common/BaseDialog.h"
#include "ui/widgets/BubbleToggle.h"

class Image;
class Sprite;
class Text;

/// What a chest holds before it is opened, at the player's arena: its glow, its parts and gold, the parts of each
/// rarity that it promises and their drop rates. The previews of the task boxes and of the pass's chests share it.
class ChestPreviewDialog : public BaseDialog {
public:
    void ShowTips(bool show);
    void Close() { CloseAnim(SoundMgr::ButtonOff); }

    void OnDestroy() override;

protected:
    /// Also switches on the menu's camera of chests, which stays on while the preview is open.
    void ShowContents(int chestId);
    /// At another arena than the player's, as an offer's chest may be. A chest that the tables lack shows nothing.
    void ShowContents(int chestId, int arenaLevel);

    Ref<Image> Light;
    Ref<Image> BoxIcon;
    /// A preview over a dialog that needs no chest camera leaves the camera as it is.
    bool UsesChestCamera = true;

private:
    REFLECT(ChestPreviewDialog, BaseDialog,
            Fields(Light, BoxIcon, CardNum, GoldNum, Rt1, Rt2, GoldBg, CardBg1, CardBg2, CardNum2, GoldNum2, CardRt1,
                   CardRt2, CardRt3, LeastCard1Num, LeastCard2Num, LeastCard3Num, CardIcon, CardIcons, CardIcons2,
                   CardSprs, CardDropRate1, CardDropRate2, CardDropRate3, Tips),
            Actions(ShowTips, Close));

    void ShowGuaranteed(const std::array<int, 3>& least);
    void ShowChestCamera(bool shown) const;

    // Without guaranteed pieces.
    Ref<Text> CardNum;
    Ref<Text> GoldNum;
    Ref<Node> Rt1;
    Ref<Node> Rt2;
    Ref<Node> GoldBg;
    Ref<Node> CardBg1;

    // With them: one cell for each of rare, epic and legendary.
    Ref<Node> CardBg2;
    Ref<Text> CardNum2;
    Ref<Text> GoldNum2;
    Ref<Node> CardRt1;
    Ref<Node> CardRt2;
    Ref<Node> CardRt3;
    Ref<Text> LeastCard1Num;
    Ref<Text> LeastCard2Num;
    Ref<Text> LeastCard3Num;

    Ref<Image> CardIcon;
    std::vector<Ref<Image>> CardIcons;
    std::vector<Ref<Image>> CardIcons2;
    std::vector<Shared<Sprite>> CardSprs; ///< The cards of a captains' chest.

    Ref<Text> CardDropRate1;
    Ref<Text> CardDropRate2;
    Ref<Text> CardDropRate3;

    Ref<Node> Tips;
    BubbleToggle TipsToggle;
};
