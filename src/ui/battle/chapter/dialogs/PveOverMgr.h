#pragma once

#include "battle/pve/chapter/ChapterDisplay.h"
#include "engine/scene/Node.h"

class LanguageLabel;

/// Says how a chapter run has ended. Its only way out is to the menu.
class PveOverMgr : public Component {
public:
    void Init(ChapterEnd state);
    void Continue();

private:
    REFLECT(PveOverMgr, Component, Fields(SuccessDes, Name, Level, NewScore), Actions(Continue));

    /// The parent of the first is the box for a cleared chapter, that of the second the box for any other end.
    Ref<LanguageLabel> SuccessDes;
    Ref<LanguageLabel> Name;
    Ref<LanguageLabel> Level;
    Ref<Node> NewScore;
};
