#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class CaptainItemUI;
class LanguageLabel;
struct MyCaptain;

/// The chosen ship's captain with the name of his skill, on the button that changes him.
class BattleReadyCaptainUI : public Component {
public:
    /// Null asks the player to choose one.
    void SetCaptain(const Shared<MyCaptain>& captain);

private:
    REFLECT(BattleReadyCaptainUI, Component, Fields(SkillName, Item));

    Ref<LanguageLabel> SkillName;
    Ref<CaptainItemUI> Item;
};
