#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class AlphaGroup;
class Image;
class SignSceneMgr2;
class Sprite;

/// A face-down card of the three-card reveal. The kinds of card differ only in their two backgrounds.
class SignBaseItemUI : public Component {
public:
    void Init(const Ref<SignSceneMgr2>& mgr, bool isOpen);
    void Open(bool open);
    void SetBgColorA(float alpha);
    void SetBtnColorA(float alpha);
    void OnClick();
    void OnReceive();

    Shared<Sprite> Background() const;
    bool IsOpen = false;

    void OnCreate() override;

private:
    REFLECT(SignBaseItemUI, Component, Fields(OpenSpr, CloseSpr), Actions(OnClick, OnReceive));

    Task<> IReveive();

    Shared<Sprite> OpenSpr;
    Shared<Sprite> CloseSpr;
    Ref<Node> Content;
    Ref<Image> Bg;
    Ref<SignSceneMgr2> Mgr;
    Ref<AlphaGroup> BtnCanvasGroup;
};
