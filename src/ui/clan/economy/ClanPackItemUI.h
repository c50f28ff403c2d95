/*
 * Declares a cell that the recycled list fills again and again with different packs, so what it
 * shows, and the pack its buttons act on, belong to the last index it was given.
 */
#pragma once

#include "engine/core/Shared.h"
#include "engine/ui/controls/RecycledList.h"
#include "protocol/msg.pb.h"

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// A pack of gems from a member: who sent it, and how many.
class ClanPackItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override;
    void Receive();
    void Onclick();

private:
    REFLECT(ClanPackItemUI, Component,
            Fields(Bg, LvIcon, Name, ScoreText, DiamondNum, DiamondIcon, Avatar, Job, Btn, BgSpr1, BgSpr2),
            Actions(Receive, Onclick));

    Task<> IReceive();

    Ref<Image> Bg;
    Ref<Image> LvIcon;
    Ref<Text> Name;
    Ref<Text> ScoreText;
    Ref<Text> DiamondNum;
    Ref<Node> DiamondIcon;
    Ref<Node> Avatar;
    Ref<LanguageLabel> Job;
    Ref<Node> Btn;
    Shared<Sprite> BgSpr1;
    Shared<Sprite> BgSpr2;
    // The pack now shown, shared with GameData::ClanPackList; empty before the first fill.
    Shared<Msg::ClanPack> Member;
};
