#pragma once

#include "config/Row.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class Button;
class Image;
class Sprite;
class Text;

/// One good of the clan's shop: its picture, what is left of it, and its price in clan tokens.
class ClanShopItemUI : public Component {
public:
    /// False for a good that the tables do not have, which shows no tile.
    bool Init(int id, int remainingNum, int hasBuyNum);
    void RefeshRemainigNum(int remainingNum);
    void Buy();
    /// Shows what a chest may hold.
    void ShowBoxDialog();

private:
    REFLECT(ClanShopItemUI, Component,
            Fields(Picture, PictureNum, ItemBg, RemainingNum, Btn, Cost, ChestSprs, CaptainChestSprs),
            Actions(Buy, ShowBoxDialog));

    void CheckBtn();
    void ShowPicture();
    int ChestQuality() const;
    /// The chest model to open: 0 for a chest of ship parts, 1 for one of captains.
    int ChestModelKind() const;
    Task<> IBuy();
    Task<bool> IBuyChest();
    Task<Msg::BuyClanShopItemA> IRequestPurchase();
    void ShowRefusal(Msg::BuyClanShopItemA::Rlt result);
    void AfterPurchase();

    Ref<Image> Picture;
    Ref<Text> PictureNum;
    Ref<Button> ItemBg;
    Ref<Text> RemainingNum;
    Ref<Button> Btn;
    Ref<Text> Cost;
    std::vector<Shared<Sprite>> ChestSprs;
    std::vector<Shared<Sprite>> CaptainChestSprs;
    Shared<Sprite> ChestSpr;

    Row<Config::clan_shop> Record;
    int mRemainingNum = 0;
    int mHasBuyNum = 0;
};
