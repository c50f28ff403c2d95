#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/RecycledList.h"

class Image;
class Sprite;

/// One tile of the main panel's strip of friends, who stand in the order of their scores.
class FriendRankAvatarItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override { Init(index); }
    void Init(int index);
    void OnClick();

private:
    REFLECT(FriendRankAvatarItemUI, Component, Fields(Avatar, RankIcon, RankSprs), Actions(OnClick));

    Ref<Node> Avatar;
    Ref<Image> RankIcon;
    /// The badges of the first places.
    std::vector<Shared<Sprite>> RankSprs;
};
