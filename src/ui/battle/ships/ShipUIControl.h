#pragma once

#include "engine/ui/layout/Bounds.h"

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class AlphaGroup;
class HPSlider;
class Image;
class ShipControl;
class Sprite;
class Text;

/// The name and the hit points above a ship. `ShipMarkers` shows, sizes and turns it.
class ShipUIControl : public Component {
public:
    float GetColorA() const;
    void SetColorA(float a);

    /// Hangs the star mode's counter above the name.
    void AddStarUI(const Ref<Node>& starUi);

    /// Whether its name, its hit points or its stars lie in that rectangle of the screen, in pixels.
    bool Covers(const Bounds& screenArea) const;
    /// Whether its name, hit points or stars lie over those of the other.
    bool Overlaps(const ShipUIControl& other) const;
    /// The screen's rectangle, in pixels, around its name, bar and stars.
    Bounds ScreenArea() const;

    /// To be set before it is first shown.
    Ref<ShipControl> SC;

    void OnStart() override;
    void OnAfterFrame() override;

protected:
    Ref<HPSlider> HPS;

private:
    REFLECT(ShipUIControl, Component,
            Fields(HPS, HPFront, Name, CG, OtherBloodSpr1, OtherBloodSpr2, StarPos, BuffIcon));

    void ShowStars();
    /// The rectangles of the screen, in pixels, of the name, the bar and the star counter.
    std::vector<Bounds> DrawnParts() const;

    Ref<Image> HPFront;
    Ref<Text> Name;
    Ref<AlphaGroup> CG;
    /// The fill of an enemy, and of a team mate.
    Shared<Sprite> OtherBloodSpr1;
    Shared<Sprite> OtherBloodSpr2;
    Ref<Node> StarPos;
    /// Shown while the ship is blessed.
    Ref<Node> BuffIcon;

    /// Null outside the star mode.
    Ref<Text> StarCnt;
};
