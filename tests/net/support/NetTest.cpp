/*
 * Fixture behind the network tests: it resets the static game state, aims the clients at three
 * scripted servers on the loopback interface and loads the scene "menu1". The ports are written
 * into the configuration before the clients are added, and connecting is left to Connect. Frames
 * run through the rig, which each server and client link can keep from settling. Log lines are
 * stored for TimesLogged, and errors also go to ExpectedError.
 */
#include "tests/net/support/NetTest.h"

#include "config/CfgMgr.h"
#include "config/TableFile.h"
#include "engine/core/Log.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Scenes.h"
#include "net/PVPClient.h"
#include "net/transport/TCPClientEx.h"
#include "net/update/UpdateClient.h"
#include "tests/support/ExpectedError.h"

#include <google/protobuf/text_format.h>

namespace {

// The network layer goes by the names of scenes, so these tests bring empty ones.
const int UsesOwnContent = setenv("SKARNELL_CONTENT", "tests/net/content", 1);

void ReportErrors(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) {
        ExpectedError::Report(line);
    }
}

template <class T>
Ref<T> AddKeptAlive() {
    const Ref<Node> node = Node::Create();
    // The clients are added before the constructor's GoTo and used after it, so their nodes have
    // to outlast a scene load.
    node->KeepAlive();
    return node->Add<T>();
}

} // namespace

NetTest::NetTest() {
    Log::SetLevel(LogLevel::Error);
    Log::Observe([this](LogLevel level, std::string_view line) {
        log.emplace_back(line);
        ReportErrors(level, line);
    });
    CfgMgr::Close();
    // GameData is static, so the fields below are set anew after this call; a flag or player left
    // by one test would otherwise reach the next.
    GameData::InitMain();
    GameData::Reconnect = false;
    GameData::IsRelogin = false;
    GameData::MyPlayerInfo = MakeShared<MyPlayer>();
    GameData::MyPlayerInfo->id = 1;
    Account::Use({&account, account});

    GameConfig::UpdateServerHost = "127.0.0.1";
    GameConfig::UpdateServerPort = update.Peer.Port();
    GameConfig::MainServerHost = "127.0.0.1";
    GameConfig::MainServerPort = server.Peer.Port();
    GameData::PVPServerHost = "127.0.0.1";
    GameData::PVPServerPort = battleServer.Peer.Port();
    for (FramedServer* scripted : std::initializer_list<FramedServer*>{&update, &server, &battleServer}) {
        rig.SettleWith([scripted] { return scripted->Pump(); });
    }
    rig.SettleWith(TCPClientEx::AnyBusy); // Also a link to a port that nobody serves.
    for (const char* command : {"ver_host", "store_url", "check_version", "check_asset"}) {
        update.Answer(command, "");
    }
    update.Answer("check_obsolete", "\1");
    update.Answer("check_alive", "\1");

    AddKeptAlive<UpdateClient>();
    AddKeptAlive<MainClient>();
    AddKeptAlive<PVPClient>();
    screen = AddKeptAlive<Component>();
    GoTo("menu1");
}

NetTest::~NetTest() {
    // The one fragment covers SECRET1 to SECRET4 of TestAccount, so a test fails if any of them
    // has reached the log.
    EXPECT_EQ(TimesLogged("SECRET"), 0);
    // The constructor's observer writes to `log` through `this`, so it is replaced before the
    // members are destroyed.
    Log::Observe(ReportErrors);
}

void NetTest::Finish(const TaskHandle& task) {
    rig.RunUntil([task] { return !task.Running(); });
}

void NetTest::Connect() {
    Run(Main().Connect());
    ASSERT_TRUE(Main().Connected());
}

void NetTest::GoTo(const std::string& scene) {
    Scenes::Load(scene);
    rig.Step();
}

void NetTest::UseTable(google::protobuf::Message&& table, const std::string& rows) {
    // `rows` must not give a version itself, as the text format refuses a singular field that is
    // set twice. On a parse failure the assertion leaves only this method: the table stays unsaved
    // and the test goes on.
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(rows + " version:9000000000000", &table));
    CfgMgr::SaveTable(table.GetDescriptor()->name(), TableFile::Encode(table));
}

// Counts lines, not occurrences: a line that holds the fragment twice adds one.
int NetTest::TimesLogged(std::string_view fragment) const {
    return static_cast<int>(
        std::ranges::count_if(log, [&](const std::string& line) { return Contains(line, fragment); }));
}
