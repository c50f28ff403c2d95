#pragma once

#include "engine/core/Shared.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class Image;
class Sprite;
class Text;

/// What the rows of the player rankings share: place and its change, picture, name and clan. A tap opens the profile.
class RankRowUI : public Component {
public:
    void OnClick();

    /// Shows the place as an entry pinned under its list does: "1000+" past the last counted place.
    void ShowOwnPlace(int rank) const;

    /// Pinned under a list as the player's own entry, a tap jumps the list to his place instead.
    bool OwnEntry = false;
    Signal<> OwnPressed;

protected:
    /// `index` is the row's place in its list, by which the backgrounds alternate.
    template <class Entry>
    void ShowEntry(const Entry& entry, int index) {
        ShowPlayer(entry.id(), entry.name(), entry.region(), index);
        ShowClan(entry.clanname(), entry.clanicon(), entry.clanlv());
        ShowRank(entry.rank(), entry.leaguerankchange());
    }

    static void ShowLeague(Image& icon, int score);

private:
    REFLECT(RankRowUI, Component,
            Fields(RankText, Name, GuildIcon, GuildName, Avatar, ChangeText, ChangeArrow, OwnEntry), Actions(OnClick));

    void ShowPlayer(std::int64_t id, const std::string& name, const std::string& region, int index);
    void ShowClan(const std::string& name, int icon, int lv) const;
    void ShowRank(int rank, int change) const;

    Ref<Text> RankText;
    Ref<Text> Name;
    Ref<Image> GuildIcon;
    Ref<Text> GuildName;
    Ref<Node> Avatar;
    Ref<Text> ChangeText;
    Ref<Image> ChangeArrow;
    std::int64_t playerId = 0;
};

/// A row of the weekly or the season's ranking.
class TopRankItemUI : public RankRowUI {
public:
    void Init(const Msg::Player4Rank& player, int index, bool weekly);

private:
    REFLECT(TopRankItemUI, RankRowUI, Fields(LvIcon, ScoreText, ScoreIcon, ScoreIconSpr1, ScoreIconSpr2));

    Ref<Image> LvIcon;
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
    REFLECT(PrRankItemUI, RankRowUI, Fields(LvIcon, PrText));

    Ref<Image> LvIcon;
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
