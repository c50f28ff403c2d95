#pragma once

#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class RecycledList;

/// The cards that can still go into the form, highest first: a tap places one, or picks one to swap in.
class CrewRightCardsUI : public Component {
public:
    static inline Ref<CrewRightCardsUI> Ins;

    /// `type` is a colour, or 0 for all; with `isChange` a pick is offered for a swap.
    void Init(int type, bool isChange);
    void ChooseItem(int crewId);
    void Change();
    void Back();

    /// The copies of each that are not yet in the form.
    std::vector<Msg::Crew> Crews;
    int CurSelectedId = 0;
    bool IsChange = false;

private:
    REFLECT(CrewRightCardsUI, Component, Fields(EmptyTips, CancelBtn, ChangeBtn, CancelBtn2, ListView),
            Actions(Change, Back));

    Ref<Node> EmptyTips;
    Ref<Node> CancelBtn;
    Ref<Node> ChangeBtn;
    Ref<Node> CancelBtn2;
    Ref<RecycledList> ListView;

    Task<> IPointAtFirstRow();
};
