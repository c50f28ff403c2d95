#pragma once

#include "engine/ui/controls/RecycledList.h"
#include "protocol/msg.pb.h"

class Image;
class Text;

/// A clan in the week's or the season's clan ranking: its place and change, emblem, name, members and score. A tap
/// opens its information.
class GuildRankItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override { Init(idx); }
    void Init(int index);
    void Onclick();

private:
    REFLECT(GuildRankItemUI, Component,
            Fields(Bg, RankText, GuildIcon, GuildName, MemberNum, ScoreText, ChangeText, ChangeArrow, OwnMark),
            Actions(Onclick));

    Ref<Node> Bg;
    Ref<Text> RankText;
    Ref<Image> GuildIcon;
    Ref<Text> GuildName;
    Ref<Text> MemberNum;
    Ref<Text> ScoreText;
    Ref<Text> ChangeText;
    Ref<Image> ChangeArrow;
    /// Lights the player's own clan.
    Ref<Node> OwnMark;
    Msg::ClanData4Rank Clan;
};
