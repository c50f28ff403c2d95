#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

class ScriptHooks;

/// The application root, which lives from the first scene to the end of the process. It holds what belongs to no
/// screen: the downloaded scripts, the reminders, the focus events, the frame counter and the fonts.
/// `LocalFolders` has the paths and the versions of what has been downloaded.
class App : public Component {
public:
    static inline Ref<App> Ins;

    App();
    ~App() override;

    /// Runs the downloaded script of that name, if there is one and it is signed.
    void CheckLua(std::string_view name);

    /// Loads the hot-fix patch, if there is one and it is signed, in place of an earlier one.
    void LoadPatch();

    /// Opens the game's page in the store.
    static void GoToOther();
    static void GoToFeedBack();

    /// An id of this device, which stays the same also if the stored one is lost.
    static std::string GetUUID();

    /// Logs in to the store's game service, and stores or checks that account.
    void Login3rd();

    // Reminders (AppReminders.cpp)

    /// Once for each installation: the first notification, after which reminders are sent.
    static void PromptNotify();
    /// Schedules the reminders that the player's data calls for.
    static void CheckNotify();
    static void NewNotify(int id, std::int64_t delayTime);

    Signal<> OnGainFocus;
    Signal<> OnLoseFocus;

    /// The frames of the last full second.
    int FPS = 0;
    std::string LoadedScene;

    // As fontconfig patterns; empty is the default font. A font borrows the characters that it lacks.
    std::string GameFont;
    std::string RFont = "Noto Sans CJK JP:bold";
    std::string EFont;
    std::string XFont;
    std::string HFont = "Noto Sans CJK KR:bold";
    std::string TFont;
    std::string CTFont = "Noto Sans CJK TC:bold";

    void OnFrame() override;

private:
    REFLECT(App, Component, Fields(FPS, LoadedScene, GameFont, RFont, EFont, XFont, HFont, TFont, CTFont),
            Actions(Login3rd));

    void OnCreate() override;
    void OnDestroy() override;
    void OnFocusChanged(bool hasFocus);
    void LoginResult(bool success);
    static bool AreNotificationsAllowed();

    std::unique_ptr<ScriptHooks> Lua;
    int frames = 0;
    float t = 0;
};
