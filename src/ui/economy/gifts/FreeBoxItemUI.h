#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

#include <vector>

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// The shop's row of the day's free gift chests: the next one with its take button, its countdown, or the mark that
/// all three are taken.
class FreeBoxItemUI : public Component {
public:
    static inline Ref<FreeBoxItemUI> Ins;

    void Init();
    void Receive();

    /// Set while the gift dialog's claim runs.
    bool StopRemaining = false;

private:
    REFLECT(FreeBoxItemUI, Component, Fields(Icon, Light, RecievedIcon, Btn, Sprs, Name, Dot, RefreshTime),
            Actions(Receive));

    void OnCreate() override;
    void OnFrame() override;
    void ShowAvailable(bool available);

    Ref<Image> Icon;
    Ref<Image> Light;
    Ref<Node> RecievedIcon;
    Ref<Node> Btn;
    std::vector<Shared<Sprite>> Sprs;
    Ref<LanguageLabel> Name;
    Ref<Node> Dot;
    Ref<Text> RefreshTime;
};
