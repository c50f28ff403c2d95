#pragma once

#include "ui/battle/OwnShipWidget.h"

class Image;
class Text;

/// The marker on the locked ship. Its brackets open and close, and the tighter they are when the main guns fire, the
/// tighter the salvo: it writes `BattleInfo::MainFocusK`.
class TargetUI : public OwnShipWidget {
protected:
    void SetUp(ShipControl& ship) override;
    void Refresh(ShipControl& ship) override;

    /// Waits in the upper middle of the screen.
    void animIdleStep();

    /// The crossbow's reticle.
    Ref<Node> Reticle;

private:
    REFLECT(TargetUI, OwnShipWidget,
            Fields(Parts, Shadows, Arrows, Reticle, SubGunCenter, SubGunLeftArrow, SubGunRightArrow, MainGunCd,
                   MainGunCdBg, distanceText, EnemyColorMin, EnemyColorMax, FriendColorMin, FriendColorMax, IdleColr,
                   LockedT, UnLockT));

    void MarkTarget(const ShipControl& ship, const Node& target);
    void MeasureFocus(const ShipControl& ship);
    void animTragetStep(bool isFriend);
    void setOffset(float offset);
    void setColor(const Color& color);
    void SetArrowVisible(bool visible);
    /// `spread` is 0 at the crossbow's range and 1 at the main guns'.
    void ShowReticle(float spread, const Color& color);
    void ShowReload(const ShipControl& ship);

    /// Top left, bottom left, top right, bottom right.
    std::vector<Ref<Image>> Parts;
    std::vector<Ref<Node>> Shadows;
    /// The tips on the brackets, which show while shells do their full damage.
    std::vector<Ref<Image>> Arrows;
    Ref<Image> SubGunCenter;
    Ref<Image> SubGunLeftArrow;
    Ref<Image> SubGunRightArrow;
    Ref<Image> MainGunCd;
    Ref<Node> MainGunCdBg;
    Ref<Text> distanceText;
    /// Closed and open.
    Color EnemyColorMin;
    Color EnemyColorMax;
    Color FriendColorMin;
    Color FriendColorMax;
    Color IdleColr;
    Ref<Node> LockedT;
    Ref<Node> UnLockT;

    float targetDis = 0;
    /// The focus when fully open, and when closed.
    float mink = 0;
    float maxK = 0;
    /// From 0, closed, to 1.
    float opening = 0;
    /// Seconds into the pulse.
    float t = 0;
};
