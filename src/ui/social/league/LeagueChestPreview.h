#pragma once

#include "engine/scene/Node.h"

class Text;

/// What the league chest holds at the player's arena level: gold, the number of parts, and the least rare, epic and
/// legend parts. The league panel and the chest dialog show it alike.
class LeagueChestPreview : public Component {
public:
    /// Fills the texts. With `epicWhenDropping` the epic card is shown once at least one can drop, as the legend
    /// card always is. Cards that do not drop keep the visibility of the layout.
    void Show(int arenaLevel, bool epicWhenDropping) const;

    /// The quality of the league chest's look at that level; 1 if the tables lack it.
    static int QualityAt(int arenaLevel);

private:
    REFLECT(LeagueChestPreview, Component,
            Fields(GoldValue, CardNum, LeastCard1Num, LeastCard2Num, LeastCard3Num, Card2, Card3));

    Ref<Text> GoldValue;
    Ref<Text> CardNum;
    Ref<Text> LeastCard1Num;
    Ref<Text> LeastCard2Num;
    Ref<Text> LeastCard3Num;
    Ref<Node> Card2;
    Ref<Node> Card3;
};
