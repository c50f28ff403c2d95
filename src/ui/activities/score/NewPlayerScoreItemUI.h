/*
 * Declares the list cell for one score tier, which the list fills through ScrollCellIndex and
 * which can also redraw its claim state alone.
 */
#pragma once

#include "config/CfgMgr.h"
#include "engine/core/Shared.h"
#include "engine/ui/controls/RecycledList.h"

class AlphaGroup;
class Image;
class Sprite;
class Text;

/// One tier of the new player's score: its threshold, its two bars, its reward and its claim.
class NewPlayerScoreItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override { Init(idx); }
    void Init(int index);
    void CheckState();
    void OnClick();

    // Counts from 0; the tier's table id is Index + 1.
    int Index = 0;

private:
    REFLECT(NewPlayerScoreItemUI, Component,
            Fields(ScoreBg, Bg, ProgressBg2, Progress1, Progress2, NeedScore, Num, CompletedIcon, CG, ItemPos,
                   CrewTokenItem, CardItem, GoldItem, GemItem, CaptainCardSprs, ShipCardSprs, BgSpr1, BgSpr2,
                   ScoreBgSpr1, ScoreBgSpr2),
            Actions(OnClick));

    bool IsClaimable() const;
    void ShowIcon(const Config::new_player_score::Record& row);
    Task<> IReceive();

    Ref<Image> ScoreBg;
    Ref<Image> Bg;
    // Back of the second bar, hidden on the last tier.
    Ref<Node> ProgressBg2;
    Ref<Image> Progress1;
    Ref<Image> Progress2;
    Ref<Text> NeedScore;
    Ref<Text> Num;
    Ref<Node> CompletedIcon;
    Ref<AlphaGroup> CG;
    // Parent of the reward icon, which Init replaces each time.
    Ref<Node> ItemPos;
    // This and the next three are templates: ShowIcon copies one and activates the copy.
    Ref<Node> CrewTokenItem;
    Ref<Node> CardItem;
    Ref<Node> GoldItem;
    Ref<Node> GemItem;
    // Both card lists are read at the reward id minus 1.
    std::vector<Shared<Sprite>> CaptainCardSprs;
    std::vector<Shared<Sprite>> ShipCardSprs;
    Shared<Sprite> BgSpr1;
    // Shown while the tier can be claimed.
    Shared<Sprite> BgSpr2;
    Shared<Sprite> ScoreBgSpr1; ///< Reached.
    // Shown while the best score is below the threshold.
    Shared<Sprite> ScoreBgSpr2;
};
