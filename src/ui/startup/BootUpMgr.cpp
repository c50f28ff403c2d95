/*
 * Plays the start-up sequence as one chain of tasks: the clip, the logo, the advice, then the next
 * scene. Work that would cause pauses later, such as reading templates and warming up shaders, is
 * begun while the logo shows. The agreement pages are driven by their buttons and run apart from
 * that chain.
 */
#include "ui/startup/BootUpMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/core/time/Clock.h"
#include "engine/os/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "platform/plugin/MorvanePlugin.h"
#include "ui/startup/Backgrounds.h"

REGISTER(BootUpMgr);

namespace {

// Picks the nearer of 4:3 and 16:9, so the border lies at about 1.556. A 2048x1536 screen has
// 1.333 and counts as a tablet; 1920x1200 has 1.6 and does not.
bool IsTabletShaped(Vec2 screen) {
    const float ratio = screen.x / screen.y;
    return std::abs(ratio - 4.0f / 3) < std::abs(ratio - 16.0f / 9);
}

} // namespace

// Step 1 only turns to the second page. The agreement is saved when that one is accepted too.
void BootUpMgr::Ok(int step) {
    if (step == 1) {
        Protocol1->SetActive(false);
        Protocol2->SetActive(true);
    } else {
        Protocol2->SetActive(false);
        GameData::SaveAgreeProtocol();
    }
}

void BootUpMgr::Exit() {
    Engine::Quit();
}

void BootUpMgr::Btn1Onclick() {
    MorvanePlugin::Instance()->OpenUrl(GameConfig::YiriContractURl);
}

void BootUpMgr::Btn2Onclick() {
    MorvanePlugin::Instance()->OpenUrl(GameConfig::YiriPrivacytURl);
}

void BootUpMgr::Btn3Onclick() {
    MorvanePlugin::Instance()->OpenUrl(GameConfig::YiriChildrenPrivacytURl);
}

void BootUpMgr::VideoClose(VideoEvent event) {
    if (event == VideoEvent::Finished) {
        YiriLogoIsEnd = true;
    }
}

void BootUpMgr::OnStart() {
    // Joined before the boot starts, so that the end of the clip cannot be missed; IPlayClip waits
    // for the flag that this handler sets.
    Mpc->Events.Join(this, &BootUpMgr::VideoClose);
    Start(IBoot());
}

Task<> BootUpMgr::IBoot() {
    co_await IPlayClip();
    GameData::IsPad = IsTabletShaped(Window::Size());
    co_await IShowLogo();
    LanguagesTool::ResetLanguage("Chinese");

    Logo1->GetNode()->SetActive(false);
    Advice->SetActive(true);
    // The next scene is requested before the advice's wait and let in after it, so the page's time
    // is used for loading.
    Scenes::LoadHeld(ToScene);
    co_await Seconds(ShowAdviceDur);
    // What is left would make the next scene's frames late.
    Graphics::StopWarmingUp();
    Scenes::Release();
}

Task<> BootUpMgr::IPlayClip() {
    YiriLogo->GetNode()->SetActive(true);
    Backgrounds::Cover(*YiriLogo, *C);
    Mpc->Open("yiri_logo.mp4");
    Mpc->Play();
    co_await Until([this] { return YiriLogoIsEnd; });
    YiriLogo->GetNode()->SetActive(false);
}

Task<> BootUpMgr::IShowLogo() {
    C->GetNode()->Find<Image>("Background")->SetColor(Color::White);
    Logo1->GetNode()->SetActive(true);
    InitTrans->SetActive(true);
    Advice->SetActive(false);
    // Not awaited, so the reading goes on beside the logo and does not lengthen it.
    Start(IReadAhead());
    WarmUpShaders();

    const double shownAt = Clock::Monotonic();
    co_await SoundMgr::Ins->LoadAudioController();
    // The loading time counts towards the logo's. With ShowLogoDur at 2, a load of 0.5 seconds
    // leaves 1.5 to wait, and one of 3 seconds leaves nothing.
    const float rest = ShowLogoDur - static_cast<float>(Clock::Monotonic() - shownAt);
    if (rest > 0) {
        co_await Seconds(rest);
    }
}

void BootUpMgr::WarmUpShaders() {
    std::vector<Shared<Material>> materials;
    for (const std::string& name : Material::AllNames()) {
        materials.push_back(Material::Get(name));
    }
    Graphics::WarmUp(materials);
}

Task<> BootUpMgr::IReadAhead() {
    // Templates are kept once read, so the later loads find them at once.
    for (const std::string& name : ReadAheadScenes) {
        co_await NextFrame();
        Templates::LoadScene(name);
    }
    for (const std::string& path : ReadAheadTemplates) {
        co_await NextFrame();
        Templates::Load(path);
    }
}
