/*
 * Takes the headless process from its launch into a battle scene. It slows the engine down, loads
 * sounds and ships, puts the battle server's address into `GameData`, connects, asks for a battle
 * and enters its scene once the server is ready. A timer runs beside this and bounds the wait.
 */
#include "ui/startup/loading/Loading2Mgr.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/Log.h"
#include "engine/core/files/Files.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "engine/core/time/Time.h"
#include "engine/os/Window.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "net/PVPClient.h"
#include "ui/startup/loading/BattleEntry.h"
#include "ui/startup/loading/HostTask.h"

REGISTER(Loading2Mgr);

namespace {

constexpr int FrameRate = 30;
constexpr float StepLength = 0.1f;
constexpr float LongestWaitForBattle = 1800;

// The defaults are set first, so they stand if the file cannot be read. "somehost:7000" replaces
// both; "somehost" alone, or with a port that is no number, replaces the host and keeps the
// default port.
void ReadHostFile() {
    GameData::PVPServerHost = "127.0.0.1";
    GameData::PVPServerPort = 26722;
    const std::optional<std::string> text = Files::Read("host");
    if (!text) {
        Log::Warning("The file \"host\" cannot be read; the battle server is looked for on this machine");
        return;
    }
    const auto pieces = Split(*text, ":");
    GameData::PVPServerHost = pieces.at(0);
    if (const auto port = pieces.size() > 1 ? TryParse<int>(Trim(pieces[1])) : std::nullopt) {
        GameData::PVPServerPort = *port;
    } else {
        Log::Warning("The file \"host\" names no port; {} is used", GameData::PVPServerPort);
    }
}

void GiveUp() {
    Log::Error("程序退出");
    Engine::Quit();
}

} // namespace

void Loading2Mgr::OnCreate() {
    // Without waiting for the display, the target frame rate alone sets the pace.
    Window::SetSwapInterval(0);
    Engine::SetTargetFrameRate(FrameRate);
    Time::StepLength = StepLength;
    Audio::SetGlobalVolume(0);
    Node::Create("task")->Add<HostTask>();
}

void Loading2Mgr::OnStart() {
    Start(IAutoDestroy());
    Start(IHost());
}

Task<> Loading2Mgr::IHost() {
    if (!BattleInfo::Ins) {
        PvPBase->Instantiate();
    }
    co_await SoundMgr::Ins->LoadAudioController();
    ShipResources::LoadAllShip2();

    ReadHostFile();
    co_await PVPClient::Ins->Connect();
    if (!PVPClient::Ins->Connected()) {
        Log::Warning("No battle server answers at {}:{}", GameData::PVPServerHost, GameData::PVPServerPort);
        Engine::Quit();
        co_return;
    }
    // Joined only once the link stands, so that a failed connection is reported above with its
    // address. The subscription lasts beyond this scene, which is why the handler is static and
    // needs no living component.
    PVPClient::Ins->OnDisconnected.Join(Object::Forever(), &Loading2Mgr::OnDisconnectDo);

    co_await PVPClient::Ins->AIH();
    // The scene's name is formed after `Ready` has ended, from the mode and map that `GameData`
    // holds at that moment.
    if (!co_await PVPClient::Ins->Ready() || !Scenes::Exists(BattleEntry::ModeSceneName())) {
        GiveUp();
        co_return;
    }
    BattleInfo::Ins->ProcessingData();
    Scenes::Load(BattleEntry::ModeSceneName());
}

Task<> Loading2Mgr::IAutoDestroy() {
    co_await Seconds(LongestWaitForBattle);
    GiveUp();
}

void Loading2Mgr::OnDisconnectDo() {
    GiveUp();
}
