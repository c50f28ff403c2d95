#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

class AlphaGroup;
class LanguageLabel;
class Text;

/// One weekly reward, already paid: its gems, and their flight into the bar when collected. Each pop-up takes the
/// oldest reward waiting; the menu opens the next.
class WeekRankRewardMgr : public Component {
public:
    static inline Ref<WeekRankRewardMgr> Ins;

    void BtnOnclick();

    int Gem = 0;

private:
    REFLECT(WeekRankRewardMgr, Component, Fields(Light, Num, Title, CG, Icon), Actions(BtnOnclick));

    void OnCreate() override;
    void OnDestroy() override;

    Ref<Node> Light;
    Ref<Text> Num;
    Ref<LanguageLabel> Title;
    Ref<AlphaGroup> CG;
    Ref<Node> Icon;
    bool IsAnimation = false;
    Tween Spin;
};
