#pragma once

#include "engine/scene/Node.h"

#include <array>

class LanguageLabel;
class Toggle;

/// The scene "login2": logs in on the platform and then on the main server, fetches the player's data, and chooses
/// the scene that follows.
class Login2Mgr : public Component {
public:
    /// With one of the login types of `Account`.
    void Login(int type);

    // The user agreement, the privacy policy, and the one for children.
    void Btn1Onclick();
    void Btn2Onclick();
    void Btn3Onclick();

    void GotoFeedBack();
    void ShowAgeTips(bool isShow);

private:
    REFLECT(Login2Mgr, Component, Fields(NextSceneName, PvPBase, Loading, CheckBox, ContentText, AgeTips),
            Actions(Login, Btn1Onclick, Btn2Onclick, Btn3Onclick, GotoFeedBack, ShowAgeTips, ShowLoading,
                    ShowYiriDialog, BeginYiriLogin, ToNextScene));

    /// The entries of `Completeds`.
    enum Work { Clan, Messages, Items, Friends, Other, SceneChoice, WorkCount };

    void OnCreate() override;

    void ShowLoading(bool isShow);
    void ShowTips(std::string_view tips);
    void ShowYiriDialog(const std::string& content);
    void DoCheckBoxAnim();
    Ref<Node> CheckBoxBackground() const;

    // The platform's login
    void BeginYiriLogin();
    void LoginCallback(int loginRlt, const std::string& errStr);
    void OnCheckFoucus();
    Task<> CheckLoginBack();

    // The main server's
    Task<> IELogin(int type);
    void OnDisconnect();
    void OnReconnectEnd();
    void OnReconnectEndCallback(bool success, const std::string& errStr);
    void ToNextScene();

    // What runs side by side after it (Login2MgrFetch.cpp)
    Task<> IEClan();
    Task<> IEMessage();
    Task<> IEItems();
    Task<> IEFriend();
    Task<> IEOther();
    Task<> IToNextScene(bool toNext);
    Task<> IChooseGuide();
    Task<bool> IHasBattleToReturnTo();
    Task<> IComplete(Work work, Task<> task);
    Wait UntilLoggedIn() const;
    Wait UntilPlayerIsKnown() const;

    std::string NextSceneName = "menu1";
    Ref<Node> PvPBase;
    Ref<Node> Loading;
    Ref<Toggle> CheckBox;
    Ref<LanguageLabel> ContentText;
    Ref<Node> AgeTips;

    bool Flag = true; ///< The main server has not accepted the login yet.
    std::array<bool, WorkCount> Completeds{};
    bool HasUserAgree = false;
    bool NeedWaitReconnect = false;
    bool NeedShowTips = false; ///< A button's login waits for the platform's answer.
};
