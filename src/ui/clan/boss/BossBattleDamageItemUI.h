#pragma once

#include "engine/core/Shared.h"
#include "engine/core/maths/Color.h"
#include "engine/ui/controls/RecycledList.h"
#include "protocol/msg.pb.h"

class Image;
class Sprite;
class Text;

/// One member in the clan boss's damage ranking: place, avatar, league, name and damage; a tap opens his profile.
/// It shows the entries of the open boss page, in its rows and in the full ranking.
class BossBattleDamageItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override { Init(index); }
    /// Entry `index` of the page's ranking.
    void Init(int index);
    /// That entry at that place; a place of 0 shows "-".
    void Show(const Msg::Player4BossRank& member, int place);
    void Onclick();

private:
    REFLECT(BossBattleDamageItemUI, Component, Fields(RankText, Avatar, LvIcon, PlayerName, Damage, SelfItemBg, ItemBg),
            Optional(Bg), Actions(Onclick));

    Ref<Text> RankText;
    Ref<Node> Avatar;
    Ref<Image> LvIcon;
    Ref<Text> PlayerName;
    Ref<Text> Damage;
    Shared<Sprite> SelfItemBg;
    Shared<Sprite> ItemBg;
    Ref<Image> Bg;
    Msg::Player4BossRank Member;
};
