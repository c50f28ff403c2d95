#pragma once

#include "engine/scene/Node.h"

class Canvas;
class Image;
class LanguageLabel;
class LoginWaitPromptMgr;
class Rect;

/// The scene "login": takes the client from a cold start to a main link that is connected, admitted and up to date.
/// While it is there, the main client leaves a lost link to it.
class LoginMgr : public Component {
public:
    void TryAgin();
    void Exit();
    /// Declines an optional update.
    void Cancel();
    void OnGoToShop();
    void GotoFeedBack();

private:
    REFLECT(LoginMgr, Component,
            Fields(TheSlider, C, Bg, UpgradePanel, NetWorkTipsPanel, MaintainingText, Label1, Label2, TipsText, Btn1,
                   Btn2, UpdateTips),
            Actions(TryAgin, Exit, Cancel, OnGoToShop, GotoFeedBack));

    void OnStart() override;

    /// The update server's name does not resolve.
    void Err();
    void OnDisconnect();
    void Restart();

    Task<> IELogin();
    Task<> IUpdate();
    Task<> IWaitWhileObsolete();
    void ShowUpgradePanel(int verdict);
    Task<> IWaitOutMaintenance();

    Task<> ICheckWait();
    void ShowWaitDialog(int waitTime);
    void Continue();

    Task<> UpdateProcess();
    Task<> UpdateTabelProcess();
    Task<> UpdateAssetProcess();

    Ref<Image> TheSlider;
    Ref<Canvas> C;
    Ref<Rect> Bg;
    Ref<Node> UpgradePanel;
    Ref<Node> NetWorkTipsPanel;
    Ref<Node> MaintainingText;
    Ref<Node> Label1;
    Ref<Node> Label2;
    Ref<LanguageLabel> TipsText;
    Ref<Rect> Btn1; ///< To the store.
    Ref<Node> Btn2; ///< Not now.
    Ref<LanguageLabel> UpdateTips;

    TaskHandle login;
    Ref<LoginWaitPromptMgr> waitDialog;
    float sp = 0; ///< How far the login has come, from 0 to 1.
    bool isNeedWait = true;
    bool toUpdateAsset = true;
    bool toUpdateTabel = true;
    bool IsReconect = false;
    bool NeedWait = false; ///< In the queue.
};
