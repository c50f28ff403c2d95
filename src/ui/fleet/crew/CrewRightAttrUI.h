#pragma once

#include "engine/scene/Node.h"

#include <map>

class RecycledList;

/// The effects that a crew form adds up to, with the buttons that empty the form and show every card.
class CrewRightAttrUI : public Component {
public:
    static inline Ref<CrewRightAttrUI> Ins;

    void Init();
    void Btn1Onclick();
    void SureClear();
    void Btn2Onclick();

    std::map<int, float> Attrs;
    std::vector<int> AttrsIndex;

private:
    REFLECT(CrewRightAttrUI, Component, Fields(EmptyTips, ListView), Actions(Btn1Onclick, Btn2Onclick));

    Ref<Node> EmptyTips;
    Ref<RecycledList> ListView;
};
