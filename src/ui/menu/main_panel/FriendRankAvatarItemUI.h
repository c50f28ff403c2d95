#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/RecycledList.h"

#include <vector>

class Image;
class Sprite;

/// One face in the main panel's strip of friends, who stand in the order of their scores.
class FriendRankAvatarItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override { Init(index); }
    void Init(int index);
    void OnClick();

private:
    REFLECT(FriendRankAvatarItemUI, Component, Fields(Avatar, RankIcon, RankSprs), Actions(OnClick));

    Ref<Image> Avatar;
    Ref<Image> RankIcon;
    std::vector<Shared<Sprite>> RankSprs; ///< For the first places.
};
