#pragma once

#include "engine/core/Shared.h"
#include "engine/ui/controls/RecycledList.h"
#include "protocol/msg.pb.h"

class Image;
class Sprite;
class Text;

/// An invitation into a clan, with join and refuse; a tap shows the clan. The chat dialog lists them in its clan tab
/// while the player is in no clan.
class GuildInvitedItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override;
    void Join();
    void Refuse();
    void Onclick();

private:
    REFLECT(GuildInvitedItemUI, Component, Fields(Bg, Icon, Name, MemberNum, BgSpr, BgSpr2),
            Actions(Join, Refuse, Onclick));

    static Task<> IJoin(Shared<Msg::InviteInfo> info);
    static Task<> IRefuse(std::string tag);

    Ref<Image> Bg;
    Ref<Image> Icon;
    Ref<Text> Name;
    Ref<Text> MemberNum;
    Shared<Sprite> BgSpr;
    Shared<Sprite> BgSpr2;
    Shared<Msg::InviteInfo> Info;
    bool IsFull = false;
};
