#pragma once

#include "engine/scene/Node.h"

class TabStrip;

/// The crew's quarters: tabs for the crew forms, dismissal and recruiting, with a dot for a free recruit and one for
/// a form of the ship in use that can take more crew.
class CrewSceneMgr : public Component {
public:
    static inline Ref<CrewSceneMgr> Ins;

    void ShowPanel(int index);
    void CheckGetFree();
    void CheckForm();
    void BackMain();

    /// The crew guide's branch: 0 no low card yet, 1 a low card of colour 2, 2 one of colour 3.
    int Step = 0;

    enum Tab { FormsTab, DismissTab, RecruitTab };

private:
    REFLECT(CrewSceneMgr, Component, Fields(Tabs, Dot, Dot2), Actions(BackMain));

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;
    Task<> ICheckGuide();

    Ref<TabStrip> Tabs;
    Ref<Node> Dot;
    Ref<Node> Dot2;
};
