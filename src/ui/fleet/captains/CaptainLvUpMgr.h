#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class AlphaGroup;
class Image;
class Sprite;

/// The burst over a captain who has just gained a level. Its clip starts and ends it.
class CaptainLvUpMgr : public Component {
public:
    void Init(const Shared<Sprite>& spr, int newLv);
    void BeginLvUpAnim();
    void EndAnim();

    int NewLv = 0;

private:
    REFLECT(CaptainLvUpMgr, Component, Fields(Icon), Actions(BeginLvUpAnim, EndAnim), Requires(AlphaGroup));

    void OnDestroy() override;

    Ref<Image> Icon;
    Ref<Node> LvUpAnim;
};
