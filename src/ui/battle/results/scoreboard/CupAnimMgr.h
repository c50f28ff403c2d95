#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

class Image;
class LanguageLabel;
class Text;

/// The banner that announces victory or defeat, and the trophies that go with it. It is unseen until `PlayAnim`, and
/// takes itself away afterwards.
class CupAnimMgr : public Component {
public:
    /// From `Leaving` until it begins to fade.
    static constexpr float LingerSeconds = 1.2f;

    void SetResult(bool isWin);
    void PlayAnim();
    /// The event of its clip.
    void BeginEndAnim();
    void End();

    /// It has hidden its cup, for the scoreboard to fly one away from there.
    Signal<> Leaving;
    Ref<Text> Num;

private:
    REFLECT(CupAnimMgr, Component, Fields(Title, Num, Banner, Light, Cup, Cheer), Actions(BeginEndAnim));

    Ref<LanguageLabel> Title;
    std::vector<Ref<Image>> Banner;
    Ref<Image> Light;
    Ref<Node> Cup;
    /// Shown for a victory, once the clip plays.
    Ref<Node> Cheer;

    bool hasWon = false;
};
