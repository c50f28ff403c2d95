#pragma once

#include "engine/scene/Node.h"

class Image;
class Text;

/// The bar across the top of the menu: the player, the currencies and the main buttons. The menu fills it.
class TopInfoMgr : public Component {
public:
    void ShowAr();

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
    Ref<Node> ArBtn;

    void OnCreate() override;

private:
    REFLECT(TopInfoMgr, Component,
            Fields(ScoreText, GoldText, GemText, TokenText, Name, Avatar, MenuBtn, BackBtn, FriendBtn, ChatBtn, ArBtn),
            Actions(ShowAr));
};
