#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "tests/rig/Rig.h"

/// A rig that shows a piece of XML on a canvas whose units are screen pixels.
class Stage : public Rig {
public:
    explicit Stage(const std::string& xml)
        : Rig({.Size = {1920, 1080}}),
          Root(Templates::Parse("<Canvas name=\"Root\">" + xml + "</Canvas>", "stage.xml")->Instantiate()) {
        Step();
    }

    template <class T>
    Ref<T> The(std::string_view name) const {
        return Root->FindDeep(name)->Get<T>();
    }

    Ref<Node> Root;
};
