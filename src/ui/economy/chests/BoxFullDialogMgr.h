#pragma once

#include "engine/core/Shared.h"
#include "ui/common/BaseDialog.h"

#include <vector>

class Image;
class Sprite;
class Text;
struct MyChest;

/// Stands before the battle modes while every chest slot is full, since a win would then bring no chest: it offers the
/// chest nearest to being ready, for free or for gems, or to go on.
class BoxFullDialogMgr : public BaseDialog {
public:
    /// The chest to offer: the furthest on (queued, then unlocking, then locked), then the soonest ready, then a best
    /// player's chest.
    static Shared<MyChest> Offered();

    void Btn1Onclick();
    void Btn2Onclick();
    void Continue();

private:
    REFLECT(BoxFullDialogMgr, BaseDialog, Fields(Btn1, Btn2, Icon, NeedDiamond, BoxSprs, Light, MVPBack, MVPTag),
            Actions(Btn1Onclick, Btn2Onclick, Continue));

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void CheckBoxState();

    Ref<Node> Btn1;
    Ref<Node> Btn2;
    Ref<Image> Icon;
    Ref<Text> NeedDiamond;
    std::vector<Shared<Sprite>> BoxSprs;
    Ref<Image> Light;
    Ref<Node> MVPBack;
    Ref<Node> MVPTag;
    Shared<MyChest> Box;
    bool IsContinue = false;
};
