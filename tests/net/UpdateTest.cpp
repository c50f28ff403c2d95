/*
 * Checks the update client against a scripted update server: how it reads short answers, how it
 * unpacks data and asset packs into their folders, and which version it asks for next. Answers are
 * set per command, a check is run to its end, and then its result, the files and the recorded
 * commands are compared. The versions live in the ver files of the two folders, so unpacking a
 * pack also decides the next request.
 */
#include "engine/core/files/Files.h"
#include "engine/core/time/Time.h"
#include "engine/os/Device.h"
#include "net/transport/TCPClientEx.h"
#include "net/update/LZMA.h"
#include "net/update/LocalFolders.h"
#include "net/update/UpdateClient.h"
#include "protocol/Pack.h"
#include "tests/net/support/NetTest.h"

using namespace std::string_literals;
using testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

class Update : public NetTest {
protected:
    static UpdateClient& Client() { return *UpdateClient::Ins; }
    // Gives "-" for a missing file, which keeps it apart from an empty one.
    static std::string Read(const std::string& name) { return Files::Read(Device::DataFolder() / name).value_or("-"); }
    static void Write(const std::string& name, const std::string& text) {
        Files::Write(Device::DataFolder() / name, text);
    }
};

TEST_F(Update, ReadsTheShortAnswers) {
    // A host of one character is refused, while the store address below may be that short.
    update.Answer("ver_host", "x");
    EXPECT_EQ(Run(Client().IVerHost()), 0);
    update.Answer("ver_host", "h2");
    EXPECT_EQ(Run(Client().IVerHost()), 1);
    EXPECT_EQ(GameConfig::MainServerHost, "h2");
    update.Answer("store_url", "s");
    EXPECT_EQ(Run(Client().IStoreURL()), 1);
    EXPECT_EQ(GameData::StoreURL, "s");

    // The first byte is read as unsigned, so \xFF gives 255 and can't be mistaken for the -1 of an
    // empty or missing answer. ICheckAlive turns those two cases into 0, the same as a zero byte.
    const std::tuple<std::optional<std::string>, int, int> verdicts[] = {
        {"\x07", 7, 7}, {"\xFF", 255, 255}, {"\0"s, 0, 0}, {"", -1, 0}, {std::nullopt, -1, 0}};
    for (const auto& [answer, obsolete, alive] : verdicts) {
        update.Answer("check_obsolete", answer);
        update.Answer("check_alive", answer);
        EXPECT_EQ(Run(Client().ICheckObsolete()), obsolete);
        EXPECT_EQ(Run(Client().ICheckAlive()), alive);
    }
    // Each finished check must have given up its client, or it would still be listed here.
    EXPECT_TRUE(TCPClientEx::All().empty());
}

TEST_F(Update, TellsARefusedConnectionFromAnUnknownName) {
    int errors = 0;
    Client().ErrCallback.Join(screen, [&] { ++errors; });
    update.Peer.StopListening();
    EXPECT_EQ(Run(Client().ICheckObsolete()), UpdateClient::NoAnswer);
    EXPECT_EQ(errors, 0);
    GameConfig::UpdateServerHost = "";
    EXPECT_EQ(Run(Client().ICheckAlive()), UpdateClient::Maintenance);
    EXPECT_EQ(errors, 1);
}

TEST_F(Update, AppliesDataPacksInTurnOnOneLink) {
    const std::string large(300'000, 'z');
    // In the second pack the entries that lead out of the folder are skipped while the others are
    // applied, and of two entries with the same name the later one wins.
    std::vector<std::string> packs{
        Pack::Build({{"ver", "1.2.6:1"}, {"lua/x.lua", "old"}, {"empty", ""}, {"large", large}}),
        Pack::Build({{"lua/x.lua", "a"}, {"../out", "x"}, {"/tmp/out", "x"}, {"lua/x.lua", "new"}, {"ver", "1.2.6:2"}}),
        "\0"s};
    // The command is recorded before its answer is made, so the first command gets pack 0. The ver
    // entries move the requested version from 0 to 1 to 2, and the single zero byte ends the
    // check.
    update.Answers["check_version"] = [&] { return packs.at(update.Commands.size() - 1); };
    Run(Client().ICheckVersion());
    EXPECT_THAT(update.Commands, ElementsAre("check_version:Android:126:0", "check_version:Android:126:1",
                                             "check_version:Android:126:2"));
    EXPECT_EQ(update.Peer.Connections.size(), 1u);
    EXPECT_EQ(Read("update/lua/x.lua"), "new");
    EXPECT_EQ(Read("update/empty"), "");
    EXPECT_EQ(Read("update/large"), large);
    EXPECT_EQ(Read("out"), "-");
}

TEST_F(Update, APackThatDoesNotAdvanceEndsTheCheck) {
    // Without a ver entry the next request would ask for the same version again, so the check has
    // to stop after one command.
    update.Answer("check_version", Pack::Build({{"file", "text"}}));
    Run(Client().ICheckVersion());
    EXPECT_EQ(update.Commands.size(), 1u);
    EXPECT_EQ(TimesLogged("连接更新服务器失败"), 1);
}

TEST_F(Update, ADamagedPackLeavesFilesAndVersionsAsTheyWere) {
    Write("update/ver", "1.2.6:3");
    Write("update/file", "kept");
    // Creates the lua folder, with which the entry named lua collides in the Decompress call
    // below.
    Write("update/lua/x.lua", "");
    const std::string good = Pack::Build({{"ver", "1.2.6:4"}, {"file", "replaced"}, {"last", "some more text"}});
    // Cuts six bytes and puts back four chosen ones and two zeros, so the pack keeps its length
    // and only the stored size differs.
    const auto withLastSize = [&](const std::string& size) { return good.substr(0, good.size() - 6) + size + "\0\0"s; };
    const std::string damaged[] = {
        good.substr(0, good.size() - 2),  good.substr(0, good.size() - 12),
        withLastSize("\xFF\xFF\xFF\xFF"), withLastSize("\x00\x10\0\0"s),
        "\xFF" + good.substr(1),          Pack::Build({{"file", "replaced"}, {"a", ""}, {"a/b", ""}})};
    for (const std::string& pack : damaged) {
        update.Answer("check_version", pack);
        update.Answer("check_asset", pack);
        Run(Client().ICheckVersion());
        Run(Client().ICheckAsset());
    }
    EXPECT_THROW(LZMA::Decompress(Pack::Build({{"file", "replaced"}, {"lua", ""}}), LocalFolders::UpdatePath()),
                 std::runtime_error);
    EXPECT_EQ(Read("update/file"), "kept");
    EXPECT_EQ(LocalFolders::DataVersion(), 3);
    EXPECT_FALSE(fs::exists(LocalFolders::AssetDir()));
    EXPECT_FALSE(fs::exists(Device::DataFolder() / "update.part"));
    // Each damaged pack is offered to two checks, and each check logs its failure once.
    EXPECT_EQ(TimesLogged("连接更新服务器失败"), 2 * std::ssize(damaged));
}

TEST_F(Update, AnAssetPackIsDatedAndAnotherAppVersionEmptiesBothFolders) {
    update.Answer("check_asset", Pack::Build({{"bundles/b", "bytes"}}));
    Run(Client().ICheckAsset());
    EXPECT_EQ(Read("asset/bundles/b"), "bytes");
    EXPECT_THAT(LocalFolders::AssetVersion(), testing::MatchesRegex("2[0-9]{13}"));

    Write("asset/ver", "1.2.5");
    Write("update/ver", "1.2.5:15");
    Write("update/file", "stale");
    // Reading the versions is what empties the folders: no other call comes between writing the
    // stale files and looking for them. The asset folder disappears, while the update folder stays
    // but is empty.
    EXPECT_EQ(LocalFolders::AssetVersion(), "2018");
    EXPECT_EQ(LocalFolders::DataVersion(), 0);
    EXPECT_FALSE(fs::exists(LocalFolders::AssetDir()));
    EXPECT_TRUE(fs::is_empty(LocalFolders::UpdatePath()));
}

Task<> AskAllInTurn() {
    UpdateClient& client = *UpdateClient::Ins;
    co_await client.IVerHost();
    co_await client.IStoreURL();
    co_await client.ICheckVersion();
    co_await client.ICheckObsolete();
    co_await client.ICheckAsset();
    co_await client.ICheckAlive();
}

TEST_F(Update, EachCheckSendsItsCommandAsItsLinkOpensAndHearsTheAnswerInTheNextFrame) {
    const long began = Time::FrameCount();
    Run(AskAllInTurn());
    // Six checks awaited one after another cost one frame each, and each opens a link of its own.
    EXPECT_EQ(Time::FrameCount() - began, 6);
    EXPECT_EQ(update.Commands.size(), 6u);
    EXPECT_EQ(update.Peer.Connections.size(), 6u);
}

} // namespace
