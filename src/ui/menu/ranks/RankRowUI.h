#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"
#include "ui/widgets/PlayerRow.h"

class Image;
class Sprite;
class Text;

/// What the rows of the player rankings add to the shared player row: the place, in the podium's colours, and its
/// change. The player row shows the picture, name, league and clan, and opens the profile on a tap.
class RankRowUI : public Component {
public:
    /// Shows the place as an entry pinned under its list does: "1000+" past the last counted place.
    void ShowOwnPlace(int rank) const;
    /// A place as rows show it, in the podium's colours from 1 to 3 and white below.
    static void ShowPlace(Text& text, int rank);

protected:
    /// `index` is the row's place in its list, by which the backgrounds alternate. `score` below 0 shows no league.
    template <class Entry>
    void ShowEntry(const Entry& entry, int index, int score = -1) {
        Get<PlayerRow>()->Show({.Id = entry.id(),
                                .Name = entry.name(),
                                .Avatar = entry.region(),
                                .Score = score,
                                .ClanName = entry.clanname(),
                                .ClanIcon = entry.clanicon(),
                                .ClanLevel = entry.clanlv()},
                               index);
        ShowRank(entry.rank(), entry.leaguerankchange());
    }

private:
    REFLECT(RankRowUI, Component, Fields(RankText, ChangeText, ChangeArrow));

    void ShowRank(int rank, int change) const;

    Ref<Text> RankText;
    Ref<Text> ChangeText;
    Ref<Image> ChangeArrow;
};

/// A row of the weekly or the season's ranking.
class TopRankItemUI : public RankRowUI {
public:
    void Init(const Msg::Player4Rank& player, int index, bool weekly);

private:
    REFLECT(TopRankItemUI, RankRowUI, Fields(ScoreText, ScoreIcon, ScoreIconSpr1, ScoreIconSpr2));

    Ref<Text> ScoreText;
    Ref<Image> ScoreIcon;
    /// For the season, and for the week.
    Shared<Sprite> ScoreIconSpr1;
    Shared<Sprite> ScoreIconSpr2;
};

/// A row of the ranking by power.
class PrRankItemUI : public RankRowUI {
public:
    void Init(const Msg::Player4PrRank& player, int index);

private:
    REFLECT(PrRankItemUI, RankRowUI, Fields(PrText));

    Ref<Text> PrText;
};

/// A row of a league group's ranking.
class PersonalRankItemUI : public RankRowUI {
public:
    void Init(const Msg::Player4Rank& player, int index);

private:
    REFLECT(PersonalRankItemUI, RankRowUI, Fields(WinTime, ScoreText));

    Ref<Text> WinTime;
    Ref<Text> ScoreText;
};
