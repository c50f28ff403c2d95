/*
 * Declares a bar whose actions are methods without state of their own, and whose texts, picture
 * and buttons are public for the menu to fill.
 */
#pragma once

#include "engine/scene/Node.h"

class Image;
class Text;

/// The bar across the top of the menu: the player, the currencies and the main buttons. The menu fills it.
class TopInfoMgr : public Component {
public:
    void ShowMenu();
    void BackBtnCallback();
    void ShowRename();
    void ShowUnlockItem();
    void ShowSetting();
    void ShowMail();
    void ShowShare();
    void ToAchievement();
    void ShowChat();
    void ToFriends();
    // The one action with an argument, which reaches the menu's `ChangeToShop` unchanged.
    void ToShop(int index);
    void ShowAr();

    // The methods of this class write none of the texts nor the picture.
    Ref<Text> ScoreText;
    Ref<Text> GoldText;
    Ref<Text> GemText;
    Ref<Text> TokenText;
    Ref<Text> Name;
    Ref<Image> Avatar;
    Ref<Node> MenuBtn;
    Ref<Node> BackBtn;
    Ref<Node> FriendBtn;
    Ref<Node> ChatBtn;
    Ref<Node> ShopBtn;
    Ref<Node> ArBtn;

    void OnCreate() override;

private:
    // Names the public fields and button actions a second time, so a rename or removal above has
    // to be repeated here.
    REFLECT(TopInfoMgr, Component,
            Fields(ScoreText, GoldText, GemText, TokenText, Name, Avatar, MenuBtn, BackBtn, FriendBtn, ChatBtn, ShopBtn,
                   ArBtn),
            Actions(ShowMenu, BackBtnCallback, ShowRename, ShowUnlockItem, ShowSetting, ShowMail, ShowShare,
                    ToAchievement, ShowChat, ToFriends, ToShop, ShowAr));
};
