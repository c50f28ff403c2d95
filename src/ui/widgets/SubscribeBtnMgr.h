#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Image;
class LanguageLabel;
class Sprite;

/// The badge of a screen whose numbers the subscription raises: it advertises the bonus, or says that it applies.
class SubscribeBtnMgr : public Component {
public:
    void Check();
    void Onclick();

    int BenefitType = 0; ///< Picks the text of the bonus.

private:
    REFLECT(SubscribeBtnMgr, Component, Fields(SubscribeSpr1, SubscribeSpr2, SubscribeDes, BenefitType), Optional(Icon),
            Actions(Onclick));

    Shared<Sprite> SubscribeSpr1; ///< While subscribed.
    Shared<Sprite> SubscribeSpr2;
    Ref<LanguageLabel> SubscribeDes;
    Ref<Image> Icon;
};
