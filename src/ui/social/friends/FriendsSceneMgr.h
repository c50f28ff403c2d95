#pragma once

#include "engine/scene/Node.h"

/// The friends screen: a tab for the friend list and one for finding players.
class FriendsSceneMgr : public Component {
public:
    void SetBtnSelect(int index);
    void BtnOnClick(int index);
    void BackMain();

private:
    REFLECT(FriendsSceneMgr, Component, Fields(Panels), Actions(BtnOnClick, BackMain));

    void OnEnable() override;
    void OnDestroy() override;

    std::vector<Ref<Node>> Panels;
};
