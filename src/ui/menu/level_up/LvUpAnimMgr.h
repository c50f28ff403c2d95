#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

class LanguageLabel;

/// The short burst that a screen lays over a ship or captain who has gained a level. The template's clip ends it.
class LvUpAnimMgr : public Component {
public:
    /// A level of 0 shows no text. The callback runs when the burst is over.
    void NewLv(int newLv, Callback<> cb = {});
    void End();

private:
    REFLECT(LvUpAnimMgr, Component, Fields(Text), Actions(End));

    Ref<LanguageLabel> Text;
    Callback<> EndCallback;
};
