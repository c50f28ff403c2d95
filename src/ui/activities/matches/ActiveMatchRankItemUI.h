#pragma once

#include "engine/ui/controls/RecycledList.h"
#include "protocol/msg.pb.h"
#include "ui/menu/ranks/RankRowUI.h"

class Image;
class Text;

/// A player in an event match's ranking: the shared ranking row with his points. A touch opens his profile.
class ActiveMatchRankItemUI : public RankRowUI, public ListCell {
public:
    void ScrollCellIndex(int index) override { Init(index); }
    void Init(int index);
    void Show(const Msg::Player4Rank& player, int index);

    Msg::Player4Rank Player;

private:
    REFLECT(ActiveMatchRankItemUI, RankRowUI, Fields(ScoreText));

    Ref<Text> ScoreText;
};

/// A clan in a clan match's ranking: emblem, name, members and points. A touch opens the clan's information.
class ActiveMatchGuildRankItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override { Init(index); }
    void Init(int index);
    void Onclick();

    Msg::ClanData4Rank Clan;

private:
    REFLECT(ActiveMatchGuildRankItemUI, Component,
            Fields(Bg, RankText, GuildIcon, GuildName, MemberNum, ScoreText, ChangeText, ChangeArrow),
            Actions(Onclick));

    Ref<Image> Bg;
    Ref<Text> RankText;
    Ref<Image> GuildIcon;
    Ref<Text> GuildName;
    Ref<Text> MemberNum;
    Ref<Text> ScoreText;
    Ref<Text> ChangeText;
    Ref<Image> ChangeArrow;
};
