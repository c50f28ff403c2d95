#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/input/Pointer.h"

/// The transport of the idle sea. Its treasure shows how much idle reward has piled up, and a tap collects that.
class Menu1Yunshu : public Component, public PressListener {
public:
    /// Something that was picked up has landed on it. Only then does the treasure grow.
    void ShowGetFx();

private:
    REFLECT(Menu1Yunshu, Component, Fields(BaoZangTrans, GetFx));

    static constexpr int NoTreasure = -1;

    void OnStart() override;
    void OnFrame() override;
    void OnTap(const Pointer& pointer) override;

    static int LevelEarned();
    void ResetState();

    /// By treasure level.
    std::vector<Ref<Node>> BaoZangTrans;
    Ref<Node> GetFx;
    int idx = NoTreasure;
};
