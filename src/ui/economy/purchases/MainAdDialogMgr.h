#pragma once

#include "config/CfgMgr.h"
#include "engine/core/Shared.h"
#include "ui/common/BaseDialog.h"

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// A daily ladder of rewards, one a watched advert, the last a chest. A player with the larger pass VIP climbs it
/// without watching.
class MainAdDialogMgr : public BaseDialog {
public:
    static inline Ref<MainAdDialogMgr> Ins;

    void Init();
    void CheckBtns();
    void CheckVip();
    void Receive();
    void ShowBox();
    /// The pass VIP's offer, which takes the adverts away.
    void ShowVipDialog();
    void Close() { CloseAnim(SoundMgr::ButtonOff); }

    void AdLoadResult(bool success);
    void AdCompleteCallback();

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    REFLECT(MainAdDialogMgr, BaseDialog,
            Fields(BoxIcon, BoxSprs, Items, GemItem, CrewTokenItem, GoldItem, RemainingText, Des, BpBg),
            Actions(Receive, ShowBox, ShowVipDialog, Close));

    int Watched() const;
    int ChestId() const;
    void ShowRung(const Ref<Node>& view, bool isDone, bool isShown, bool isActive);
    void RefillLadder();
    Task<> IGetAdGemB();
    Task<> IGetAdGemE();
    Task<> IShowChest(Msg::ReceiveAdGemA answer);

    Ref<Image> BoxIcon;
    std::vector<Shared<Sprite>> BoxSprs; ///< By chest quality, from 1.
    std::vector<Ref<Node>> Items;
    Ref<Node> GemItem;
    Ref<Node> CrewTokenItem;
    Ref<Node> GoldItem;
    Ref<Text> RemainingText;
    Ref<LanguageLabel> Des;
    Ref<Node> BpBg;
    Row<Config::other> Rd;
    bool waitRefresh = false;
    Object dayChange;
};
