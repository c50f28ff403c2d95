#pragma once

#include "protocol/msg.pb.h"
#include "ui/common/BaseDialog.h"

class Image;

/// Gifts to the clan: the buyer pays tokens and gets gems, and every member gets a pack of gems named after him.
class ClanGiftMgr : public BaseDialog {
public:
    void BuyGift(int id);
    void ShowList();
    void CheckDot();

private:
    REFLECT(ClanGiftMgr, BaseDialog, Fields(Icon, Dot, Items), Actions(BuyGift, ShowList));

    void OnCreate() override;
    void OnEnable() override;
    void OnNotice(const Msg::Notice& notice);
    Task<> IBuyGift(int id);
    Task<> IShowList();

    Ref<Image> Icon;
    Ref<Node> Dot;
    std::vector<Ref<Node>> Items;
};
