#pragma once

#include "engine/core/Shared.h"
#include "engine/core/maths/Color.h"
#include "engine/ui/controls/RecycledList.h"
#include "protocol/msg.pb.h"

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// One player in the final mode's ranking: a row of the list, or the player's own entry below it.
class PveFmRankItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override;
    void ShowOwnEntry(const Msg::Player4PveRank& player);
    /// Opens his profile.
    void OnClick();

private:
    REFLECT(PveFmRankItemUI, Component,
            Fields(Bg, BgSprs, SelfBgSprs, RankText, RankColors, Avatar, Name, LvIcon, ScoreText, TimeText),
            Actions(OnClick));

    void Show(const Msg::Player4PveRank& player);

    Ref<Image> Bg;
    /// Rows take these in turn.
    std::vector<Shared<Sprite>> BgSprs;
    std::vector<Shared<Sprite>> SelfBgSprs;
    Ref<Text> RankText;
    /// For the first ranks.
    std::vector<Color> RankColors;
    Ref<Image> Avatar;
    Ref<Text> Name;
    Ref<Image> LvIcon;
    Ref<LanguageLabel> ScoreText;
    Ref<Text> TimeText;

    int64_t playerId = 0;
};
