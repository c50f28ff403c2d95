#pragma once

#include "engine/core/Shared.h"
#include "engine/os/Bitmap.h"
#include "engine/scene/Node.h"

class Image;
class Sprite;

/// Shows a screenshot, and shares it to a chat or to the timeline of the service that the player is logged in with.
class ShareUIMgr : public Component {
public:
    void Init(Bitmap tex, int type);

    void Btn1Callback();
    void Btn2Callback();
    void Close();

    void OnFrame() override;

private:
    REFLECT(ShareUIMgr, Component, Fields(Photo, Ima, Btn1, Btn2, BtnSpr1, BtnSpr2, Buttons, BackBtn),
            Actions(Btn1Callback, Btn2Callback, Close));

    void OnCreate() override;
    void ShareTo(int shareType);
    void ShareCallback(bool ok, const std::string& errStr);

    /// The screenshot with its frame.
    Ref<Node> Photo;
    Ref<Image> Ima;
    /// The buttons' icons, and what they show for an IM account.
    Ref<Image> Btn1;
    Ref<Image> Btn2;
    Shared<Sprite> BtnSpr1;
    Shared<Sprite> BtnSpr2;
    Ref<Node> Buttons;
    Ref<Node> BackBtn;

    Bitmap Tex;
    int shareKind = 0;
    int Channel = 0;
};
