/*
 * These tests cover what the update port tells a client about its version, and the packs of
 * scripts and bundles behind those answers. Text commands go over a bare link, and the answer is
 * either a short code or the bytes of a pack, which a helper unpacks into a map. Packs are put on
 * a shelf in the test's own folder, and some tests ask the shelf directly, without a link. A
 * shelf's asset pack comes from the bundles folder it was given until a pack of its own is set.
 */
#include "engine/core/files/Content.h"
#include "engine/core/files/Files.h"
#include "protocol/Pack.h"
#include "protocol/ScriptSignature.h"
#include "tests/server/ServerTest.h"

using namespace std::string_literals;

namespace {

namespace fs = std::filesystem;
using UpdateServer = ServerTest;

// Decodes every entry into memory, keyed by its name; should a name occur twice, the later entry
// wins. Callers look files up with at(), which throws and so fails the test when a file is absent.
std::map<std::string, std::string> Unpack(const std::string& bytes) {
    const Pack pack(bytes);
    std::map<std::string, std::string> files;
    for (const Pack::Entry& entry : pack.Entries()) {
        std::ostringstream content;
        pack.Decode(entry, content);
        files[std::string(entry.Name)] = content.str();
    }
    return files;
}

TEST_F(UpdateServer, AnswersByItsSwitches) {
    // The link is opened before the switches are set, so the answers must follow the options as
    // they stand when each question comes.
    BareClient& client = Connect(Options().UpdatePort);
    Options().StoreUrl = "https://store.example/";
    Options().ObsoleteVersions = {"1.0.0"};
    Options().OutdatedVersions = {"110"};
    // The s suffix matters for "\0": as a plain literal it would turn into an empty string instead
    // of one zero byte. Versions match with or without dots: the obsolete "1.0.0" covers a client
    // that reports 100, the outdated "110" gives code 2, and 120, in neither list, gives code 1.
    const std::pair<const char*, std::string> cases[] = {
        {"ver_host:Android:120", "127.0.0.1"},  {"store_url:Android", "https://store.example/"},
        {"check_obsolete:100", "\0"s},          {"check_obsolete:110", "\2"},
        {"check_obsolete:120", "\1"},           {"check_alive:126", "\1"},
        {"check_version:Android:120:0", "\0"s}, {"check_asset:Android:126:2018", "\0"s},
    };
    for (const auto& [command, answer] : cases) {
        EXPECT_EQ(client.AskText(command), answer) << command;
    }
    Options().Maintenance = true;
    EXPECT_EQ(client.AskText("check_alive:126"), "\0"s);
}

TEST_F(UpdateServer, HandsOutSignedDataPacksInTurnAndAssetsOnce) {
    const Server::PackShelf shelf(folder.Path());
    Files::Write(folder / "source/lua/menu1.lua", "print(1)");
    shelf.AddDataPack(folder / "source", "1.2.0");
    Files::Write(folder / "source/lua/menu1.lua", "print(2)");
    shelf.AddDataPack(folder / "source", "1.2.0");
    shelf.SetAssetPack(folder / "source");

    BareClient& client = Connect(Options().UpdatePort);
    // The last number is the pack that the client already has. With 0 it is given pack 1, not the
    // newest, and with 1 it is given pack 2.
    EXPECT_EQ(Unpack(client.AskText("check_version:Android:120:0")).at("ver"), "1.2.0:1");
    const auto second = Unpack(client.AskText("check_version:Android:120:1"));
    EXPECT_EQ(second.at("ver"), "1.2.0:2");
    // The signature is checked against the file's name as well as its content.
    EXPECT_TRUE(
        ScriptSignature::Verify(shelf.PublicKey(), "lua/menu1.lua", "print(2)", second.at("lua/menu1.lua.sig")));
    // One byte means that there is no pack to send: this client has the latest, and the next one's
    // version has no packs.
    EXPECT_EQ(client.AskText("check_version:Android:120:2").size(), 1u);
    EXPECT_EQ(client.AskText("check_version:Android:130:0").size(), 1u);

    // The second date lies far past the time at which any file here was written, so that client is
    // up to date.
    EXPECT_EQ(Unpack(client.AskText("check_asset:Android:126:2018")).size(), 1u);
    EXPECT_EQ(client.AskText("check_asset:Android:126:29990101000000").size(), 1u);
}

TEST_F(UpdateServer, OffersTheGamesOwnBundlesUntilItsDataFolderHoldsAnAssetPack) {
    const std::string lantern = R"(<svg width="8" height="8"/>)";
    Files::Write(folder / "bundles/holidayspr/lantern.svg", lantern);
    // A file lying directly in the bundles folder belongs to no bundle, so the count below stays
    // at 1.
    Files::Write(folder / "bundles/notes.txt", "not a bundle");
    const Server::PackShelf shelf(folder / "data", folder / "bundles");
    const auto pack = shelf.AssetPackSince("2018");
    ASSERT_TRUE(pack);
    const auto bundles = Unpack(*pack);
    EXPECT_EQ(bundles.size(), 1u);
    // A bundle's folder becomes a pack within the pack, hence the two rounds of unpacking.
    EXPECT_EQ(Unpack(bundles.at("bundles/holidayspr")).at("lantern.svg"), lantern);
    // A client that fetched the pack after its newest file was written is not sent it again.
    EXPECT_FALSE(shelf.AssetPackSince("29990101000000"));
    // With neither a bundles folder nor a pack of its own, the shelf has nothing to offer.
    EXPECT_FALSE(Server::PackShelf(folder / "data").AssetPackSince("2018"));

    Files::Write(folder / "own/bundles/parade", "own");
    shelf.SetAssetPack(folder / "own");
    EXPECT_EQ(Unpack(*shelf.AssetPackSince("2018")).at("bundles/parade"), "own");
}

// Works on a copy of the game's bundles, since the test adds files to them and removes some.
TEST_F(UpdateServer, MakesTheBuiltInAssetPackOnceAndAgainWhenABundleChanges) {
    fs::copy(Content::Root() / "bundles", folder / "bundles", fs::copy_options::recursive);
    const Server::PackShelf shelf(folder / "data", folder / "bundles");
    const std::optional<std::string> made = shelf.AssetPackSince("2018");
    ASSERT_TRUE(made);
    // Made afresh, the game's bundles take tens of milliseconds, and a hundred asks seconds.
    constexpr int Asks = 100;
    // The clock starts after the first making. A hundred asks in 500 ms leaves 5 ms for each, so
    // remaking at, say, 20 ms would take 2000 ms and fail.
    const auto start = std::chrono::steady_clock::now();
    for (int ask = 0; ask < Asks; ++ask) {
        ASSERT_EQ(shelf.AssetPackSince("2018"), made);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));

    const std::string lantern = R"(<svg width="8" height="8"/>)";
    // Three kinds of change must each be noticed: a file written into an existing bundle, a new
    // bundle, and, further down, a bundle removed, which leaves no newer file behind.
    Files::Write(folder / "bundles/holidayspr/lantern.svg", lantern);
    Files::Write(folder / "bundles/parade/flag.svg", lantern);
    const auto bundles = Unpack(*shelf.AssetPackSince("2018"));
    EXPECT_EQ(Unpack(bundles.at("bundles/holidayspr")).at("lantern.svg"), lantern);
    EXPECT_EQ(Unpack(bundles.at("bundles/parade")).at("flag.svg"), lantern);
    fs::remove_all(folder / "bundles/parade");
    EXPECT_FALSE(Unpack(*shelf.AssetPackSince("2018")).contains("bundles/parade"));

    // Its own pack, once set, is read once too, and again when it is set anew.
    Files::Write(folder / "own/bundles/parade", "own");
    shelf.SetAssetPack(folder / "own");
    EXPECT_EQ(Unpack(*shelf.AssetPackSince("2018")).at("bundles/parade"), "own");
    Files::Write(folder / "own/bundles/parade", "own again");
    shelf.SetAssetPack(folder / "own");
    EXPECT_EQ(Unpack(*shelf.AssetPackSince("2018")).at("bundles/parade"), "own again");
}

// The commands are an empty one, an unknown word, one short of its last field, and one whose last
// field is no number. Each needs a fresh link, because the server closes the one before.
TEST_F(UpdateServer, DropsALinkThatTalksNonsense) {
    for (const char* command : {"", "hello", "check_version:Android:120", "check_version:Android:120:x"}) {
        BareClient& client = Connect(Options().UpdatePort);
        client.SendBody(command);
        EXPECT_TRUE(client.AwaitClosed()) << command;
    }
}

} // namespace
