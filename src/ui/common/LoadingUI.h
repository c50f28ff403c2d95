#pragma once

#include "engine/scene/Node.h"

/// The loading overlay. It keeps touches from the screen at once, and shows its spinner only if the wait is long.
/// It is up while `Show(true)` stands or any LoadingGuard holds it.
class LoadingUI : public Component {
public:
    /// The scene's overlay, also while it is hidden; null if the scene has none.
    static Ref<LoadingUI> Find();

    void Show(bool isShow);
    bool IsShown() const { return GetNode()->Active(); }

    void OnEnable() override;

private:
    REFLECT(LoadingUI, Component, Fields(Img, Bg), Actions(Show));

    friend class LoadingGuard;

    void AddHolds(int count);
    Task<> IAction();

    Ref<Node> Img;
    Ref<Node> Bg;
    bool switchedOn = false;
    int holds = 0;
};
