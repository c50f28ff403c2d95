#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Image;
class Sprite;

/// The mark on the button of the ships or the captains that tells what is waiting there.
class UpgradeMarkUI : public Component {
public:
    /// A later one is shown rather than an earlier one.
    enum class News { Nothing, CanUpgrade, CanAcquire, Unseen };

    void Show(News news);

private:
    REFLECT(UpgradeMarkUI, Component, Fields(StateIcon, NewTag, StateSpr1, StateSpr2));

    Ref<Image> StateIcon;
    Ref<Node> NewTag;
    Shared<Sprite> StateSpr1; ///< Can be upgraded.
    Shared<Sprite> StateSpr2; ///< Can be built or hired.
};
