#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

#include <map>

class CameraRotateByDrag;
class Image;
class Sprite;
class Text;

/// The ship chooser: one ship model at a time with a few star ratings of its own, paged through, and a button that
/// puts the shown ship in use. No menu leads here; both ways out go back to the menu.
class ShipsMgr : public Component {
public:
    /// Ratings from 0 to 5.
    struct Atrr {
        int Armor = 0;
        int Speed = 0;
        int Main = 0;
        int Secondary = 0;
        int Torpedo = 0;
        int Plan = 0;
    };

    void SetObj(int objId);
    void Pre();
    void Next();
    void Confirm();
    void ReturnHome();

    int CurId = 0;
    int MaxNum = 0;
    bool IsOnwed = false;

private:
    REFLECT(ShipsMgr, Component,
            Fields(StarColor1, StarColor2, ShipPos, Name, BtnText, ConfirmBtn, ShipName, AtrrArmor, AtrrSpeed, AtrrMain,
                   AtrrSecondary, SecondaryIcon, TorpedoIcon, PlaneIcon, DragPanal),
            Actions(Pre, Next, Confirm, ReturnHome));

    void OnStart() override;
    void ShowStars(const Ref<Node>& row, int rating) const;
    Task<> ISaveChange();

    Color StarColor1;
    Color StarColor2;
    Ref<Node> ShipPos;
    Ref<Text> Name;
    Ref<Text> BtnText;
    Ref<Node> ConfirmBtn;
    Ref<Text> ShipName;
    Ref<Node> AtrrArmor;
    Ref<Node> AtrrSpeed;
    Ref<Node> AtrrMain;
    Ref<Node> AtrrSecondary;
    Shared<Sprite> SecondaryIcon;
    Shared<Sprite> TorpedoIcon;
    Shared<Sprite> PlaneIcon;
    Ref<CameraRotateByDrag> DragPanal;
    std::map<std::int64_t, Atrr> AtrrsMap;
    Ref<Node> Obj;
};
