/*
 * Holds two texts and a picture as reflected fields, and takes the killer, the victim and the
 * weapon together in `Init`.
 */
#pragma once

#include "battle/flow/BattleDisplay.h"
#include "engine/scene/Node.h"

class Image;
class Text;
struct PVPPlayer;

/// One line of the kill feed.
class KillUI : public Component {
public:
    void Init(const PVPPlayer& killer, const PVPPlayer& victim, Weapon weapon);

private:
    REFLECT(KillUI, Component, Fields(PlayerText, KillImg, TargetText));

    Ref<Text> PlayerText;
    Ref<Image> KillImg;
    Ref<Text> TargetText;
};
