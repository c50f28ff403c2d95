#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

#include <vector>

/// A row of offers of which one shows at a time: it steps on by itself after a pause while two or more are left, or by
/// its arrows, and puts the offer that follows a bought one right after it. The shop's promotions and its holiday sales
/// are two kinds of it, which say what their offers are.
class OfferCarousel : public Component {
public:
    /// Makes the offers anew.
    void Init();
    void ToNext(bool next, bool endDestry);
    void ToNextForce();
    void ClickToNext(bool next);
    void StopAutoAnim() { AutoAnimC.Stop(); }
    void ResumeAutoAnim();
    bool IsAnimationing() const { return static_cast<bool>(Anim); }
    void DestoryItem(const Ref<Node>& item);
    int GetVisibleItemNum() const;

    /// Fades an offer, groups within it included. The outlines of its texts show only over the second half of the
    /// fade, since an outline seen through half-clear letters reads as a smudge.
    static void SetItemColorA(const Ref<Node>& item, float a);

    /// Set while a bought offer waits to slide away: an arrow's step then takes it away too.
    bool IsNeedClean = false;

protected:
    /// The live offers, filled, under `Bg`.
    virtual std::vector<Ref<Node>> MakeItems() = 0;
    /// Seconds between two steps of its own.
    virtual float WaitTime() const = 0;
    /// Puts an offer right after the one shown, hidden.
    void Insert(const Ref<Node>& item);

    Ref<Node> Bg;

private:
    REFLECT(OfferCarousel, Component, Fields(Bg, Btn1, Btn2), Actions(ClickToNext));

    void OnEnable() override;
    void OnDestroy() override;
    Task<> IAutoAnim();
    int NextFilled(int from, int step) const;
    void Show(int position);
    void CheckBtnVisible();

    Ref<Node> Btn1;
    Ref<Node> Btn2;
    std::vector<Ref<Node>> Items;
    int CurIndex = 0;
    Tween Anim;
    TaskHandle AutoAnimC;
};
