#pragma once

#include "engine/scene/Node.h"

/// A sign-in's reward of a skin, or of skin tokens, that says what it is when tapped.
class NewSignShipSkinUI : public Component {
public:
    void Init(int id) { Id = id; }
    void ShowSkinDes();
    void ShowSkinTokenDes();

    int Id = 0;

private:
    REFLECT(NewSignShipSkinUI, Component, Actions(ShowSkinDes, ShowSkinTokenDes));
};
