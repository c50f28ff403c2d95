/*
 * Declares a list cell that the recycled list points at a new index through ScrollCellIndex, so
 * each Init must overwrite what the former index left.
 */
#pragma once

#include "engine/core/Shared.h"
#include "engine/ui/controls/RecycledList.h"

class Button;
class LanguageLabel;
class Sprite;
class Text;

/// One reward of the anniversary exchange: its price in tokens and the exchanges left.
class AnniversaryItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override { Init(idx); }
    void Init(int index);
    void CheckBtnEnabel();
    void Exchange();

    // Counts from 0; the row of sp_active and the number sent to the server are one higher.
    int Index = 0;

private:
    REFLECT(AnniversaryItemUI, Component,
            Fields(Num, RemainingNum, Btn, Cost, GoldT, GemT, CrewTokenT, CardT, SkinTokenT, CaptainCardSprs,
                   ShipCardSprs, Pos),
            Actions(Exchange));

    Task<> IExchange();

    Ref<Text> Num;
    Ref<LanguageLabel> RemainingNum;
    Ref<Button> Btn;
    Ref<Text> Cost;
    Ref<Node> GoldT;
    Ref<Node> GemT;
    Ref<Node> CrewTokenT;
    Ref<Node> CardT;
    Ref<Node> SkinTokenT;
    // Ordered by reward id, the first picture being that of id 1.
    std::vector<Shared<Sprite>> CaptainCardSprs;
    std::vector<Shared<Sprite>> ShipCardSprs;
    Ref<Node> Pos;
};
