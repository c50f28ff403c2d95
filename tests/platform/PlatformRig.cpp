/*
 * Prepares the configuration, the translation and a known player, brings up the plugins and
 * records each login result as text. LogIn and Deliver then feed the plugin from the panel and
 * from the bridge, and both step frames so that the effects are there on return.
 */
#include "tests/platform/PlatformRig.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/os/Device.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "platform/nerio/MessageCenter.h"
#include "platform/plugin/MorvanePlugin.h"

PlatformRig::PlatformRig(const RigSettings& settings) : Rig(settings) {
    CfgMgr::Open(Device::DataFolder(), GameConfig::AppVersion);
    Text::Translate = [](const std::string& text) { return LanguagesTool::Compose(text); };
    GameData::MyPlayerInfo = MakeShared<MyPlayer>();
    // Tests rely on this id and name, for instance as roleid=42 in a web address.
    GameData::MyPlayerInfo->id = 42;
    GameData::MyPlayerInfo->name = "Anne, the Bold";
    // Comes before the plugin is fetched and given its callback.
    Templates::Load("Platform/Plugins")->Instantiate();
    Plugin = MorvanePlugin::Instance();
    Plugin->YiriLoginResult = {this, [this](int type, const std::string& message) {
                                   LoginResults.push_back(fmt::format("{}:{}", type, message));
                               }};
    Step();
}

PlatformRig::~PlatformRig() {
    CfgMgr::Close();
}

void PlatformRig::LogIn(Nerio::ePlatform platform, const std::string& name) {
    Plugin->LoginIn(platform);
    TypeInto("SystemPanel/Field", name);
    Tap("SystemPanel/Confirm");
    Step(5);
}

void PlatformRig::Deliver(std::string_view json) {
    Nerio::MessageCenter::MessageConsumer(json);
    Step();
}
