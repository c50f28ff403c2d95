#pragma once

#include "engine/runtime/VideoPlayer.h"
#include "engine/scene/Node.h"

class Canvas;
class Rect;

/// The first scene: the publisher's clip, the game's logo, and a page of advice. It also holds the two agreement
/// pages, which it does not wait for.
class BootUpMgr : public Component {
public:
    /// Accepts the agreement page with that number.
    void Ok(int step);
    void Exit();

    // The user agreement, the privacy policy, and the one for children.
    void Btn1Onclick();
    void Btn2Onclick();
    void Btn3Onclick();

    void VideoClose(VideoEvent event);

private:
    REFLECT(BootUpMgr, Component,
            Fields(C, YiriLogo, Mpc, Logo1, InitTrans, Advice, ShowLogoDur, ShowAdviceDur, ToScene, Protocol1,
                   Protocol2, ReadAheadScenes, ReadAheadTemplates),
            Actions(Ok, Exit, Btn1Onclick, Btn2Onclick, Btn3Onclick));

    void OnStart() override;
    Task<> IBoot();
    Task<> IPlayClip();
    Task<> IShowLogo();
    Task<> IReadAhead();
    /// While the logo shows, which takes the same time whatever is done meanwhile.
    static void WarmUpShaders();

    Ref<Canvas> C;
    Ref<Rect> YiriLogo;
    Ref<VideoPlayer> Mpc;
    Ref<Image> Logo1;
    Ref<Node> InitTrans;
    Ref<Node> Advice;
    Ref<Node> Protocol1;
    Ref<Node> Protocol2;
    float ShowLogoDur = 2;
    float ShowAdviceDur = 1;
    std::string ToScene = "login";
    /// Read while the logo shows, one a frame, so that the scenes after the boot need not stop to read them.
    std::vector<std::string> ReadAheadScenes;
    std::vector<std::string> ReadAheadTemplates;
    bool YiriLogoIsEnd = false;
};
