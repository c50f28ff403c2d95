#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/RecycledList.h"
#include "protocol/msg.pb.h"

class Image;
class Sprite;
class Text;

/// A request for friendship, with the buttons to accept and refuse it. A tap opens the asker's profile.
class ApplyMakeFriendsItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override;
    void Init(int index);
    void Refresh();
    void Onclick();
    void Accept();
    void Refuse();
    void DealApply(bool isAgree);

private:
    REFLECT(ApplyMakeFriendsItemUI, Component, Fields(Bg, LvIcon, Avatar, BgSpr1, BgSpr2, Name, Score),
            Actions(Onclick, Accept, Refuse));

    static Task<> IDealApply(int64_t playerId, bool isAgree);

    Ref<Image> Bg;
    Ref<Image> LvIcon;
    Ref<Node> Avatar;
    Shared<Sprite> BgSpr1;
    Shared<Sprite> BgSpr2;
    Ref<Text> Name;
    Ref<Text> Score;

    Shared<Msg::ApplyMakeFriendPlayer> Player;
};
