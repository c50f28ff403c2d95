/*
 * Declares a recycled row that keeps its candidate's id for the request and his place in the list
 * for his flag.
 */
#pragma once

#include "engine/core/Shared.h"
#include "engine/ui/controls/RecycledList.h"

class Image;
class Sprite;
class Text;

/// A player who may be invited into the clan.
class InviteItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override;
    void Onclick();
    void Inivte();

private:
    REFLECT(InviteItemUI, Component, Fields(Bg, LvIcon, Name, Avatar, Score, Btn, BgSpr1, BgSpr2),
            Actions(Onclick, Inivte));

    Task<> IInvite();

    Ref<Image> Bg;
    Ref<Image> LvIcon;
    Ref<Text> Name;
    Ref<Node> Avatar;
    Ref<Text> Score;
    Ref<Node> Btn;
    Shared<Sprite> BgSpr1;
    Shared<Sprite> BgSpr2;
    std::int64_t candidateId = 0;
    // Place in GameData::InvitePlayers and in InviteMgr's Invited alike; each binding replaces it.
    int Index = 0;
};
