#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "protocol/msg.pb.h"

#include <vector>

/// The shop's promotions, one shown at a time: it steps on by itself every 8 seconds or by its arrows, and puts the
/// promotion that follows a bought one right after it.
class PromotionPanelUI : public Component {
public:
    static inline Ref<PromotionPanelUI> Ins;

    void Init();
    void ToNext(bool next, bool endDestry);
    void ToNextForce();
    void ClickToNext(bool next);
    void StopAutoAnim() { AutoAnimC.Stop(); }
    void ResumeAutoAnim();
    bool IsAnimationing() const { return static_cast<bool>(Anim); }
    void RefreshItem(const Msg::ShopPromotion& promotion);
    void DestoryItem(const Ref<Node>& item);
    int GetVisibleItemNum() const;

    /// Whether a promotion is on sale, by the end times that the client holds.
    static bool HasLivePromotion();

private:
    REFLECT(PromotionPanelUI, Component, Fields(Bg, PromotionChest, PromotionParts, PromotionCaptain, Btn1, Btn2),
            Actions(ClickToNext));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    Task<> IAutoAnim();
    Ref<Node> MakeItem(const Msg::ShopPromotion& promotion);
    int NextFilled(int from, int step) const;
    void Show(int position);
    void CheckBtnVisible();

    Ref<Node> Bg;
    Ref<Node> PromotionChest;
    Ref<Node> PromotionParts;
    Ref<Node> PromotionCaptain;
    Ref<Node> Btn1;
    Ref<Node> Btn2;
    std::vector<Ref<Node>> Items;
    int CurIndex = 0;
    Tween Anim;
    TaskHandle AutoAnimC;
};
