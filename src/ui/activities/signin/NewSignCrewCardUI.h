#pragma once

#include "engine/scene/Node.h"

/// A sign-in's reward of a crew member, whose card opens when tapped.
class NewSignCrewCardUI : public Component {
public:
    void Init(int id) { Id = id; }
    void ShowDes();

    int Id = 0;

private:
    REFLECT(NewSignCrewCardUI, Component, Actions(ShowDes));
};
