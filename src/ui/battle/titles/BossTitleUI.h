#pragma once

#include "engine/scene/Node.h"

class Image;
class Text;

/// The title bar of a boss battle: the boss's hit points, and the clock, which ends the battle when it runs out.
class BossTitleUI : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    REFLECT(BossTitleUI, Component, Fields(BossHPImg, TimeTxt, HpTxt));

    void FollowBoss();

    Ref<Image> BossHPImg;
    Ref<Text> TimeTxt;
    Ref<Text> HpTxt;

    int bhp = 0;
    float dur = 0;
};
