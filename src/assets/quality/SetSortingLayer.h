#pragma once

#include "engine/scene/Component.h"

/// Puts the see-through mesh on its node behind or in front of the others, however far they are.
class SetSortingLayer : public Component {
public:
    enum class Place { Background = -100, Default = 0, Foreground = 100 };

    Place SortingLayer = Place::Default;

private:
    REFLECT(SetSortingLayer, Component, Fields(SortingLayer));

    void OnCreate() override;
};
