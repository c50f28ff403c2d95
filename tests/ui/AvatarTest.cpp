/*
 * Checks which picture and border an avatar shows for a reference, with a LoopbackPeer as the web
 * host. Show sets the one answer that the host gives, hands the reference to AvatarMgr and runs
 * the rig until loading is over. Meanwhile Serve, which the constructor hooks into the rig, pumps
 * the host and answers requests.
 */
#include "data/GameData.h"
#include "engine/core/files/Files.h"
#include "engine/os/ImageFormats.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "tests/rig/Rig.h"
#include "tests/support/LoopbackPeer.h"
#include "ui/widgets/AvatarMgr.h"

#include <gtest/gtest.h>

namespace {

class Avatar : public testing::Test {
protected:
    Avatar() {
        rig.SettleWith([this] {
            Serve();
            return false;
        });
    }

    /// Shows the reference while the host answers every request with that body, and waits until loading is over.
    void Show(const std::string& reference, const std::string& body) {
        answer = fmt::format("HTTP/1.0 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
        AvatarMgr::AddAvatarMgr(reference, picture->GetNode());
        rig.RunUntil([this] { return !picture->Get<AvatarMgr>()->IsLoading(); });
    }

    void Serve() {
        host.Pump();
        for (LoopbackPeer::Connection& connection : host.Connections) {
            // An empty line ends the head of an HTTP request. Clearing the Inbox keeps the next
            // call from answering the same request again.
            if (Contains(connection.Inbox, "\r\n\r\n")) {
                connection.Inbox.clear();
                connection.Write(answer);
            }
        }
    }

    bool ShowsDefault() const { return picture->GetSprite() == Sprite::Get("icons/avatar"); }
    std::string BorderName() const { return picture->GetNode()->Parent()->Find<Image>("Border")->GetSprite()->Name(); }

    Rig rig;
    LoopbackPeer host;
    std::string answer;
    // Reads the host's port, so it must stay declared below the host.
    const std::string address = fmt::format("http://127.0.0.1:{}/face", host.Port());
    Ref<Image> picture = Templates::Parse("<Avatar/>", "avatar")->Instantiate()->Find<Image>("Avatar");
};

TEST_F(Avatar, IsDownloadedOnceAndThenComesFromTheCache) {
    const std::string png = EncodePng(Bitmap(8, 8));
    Show("ios::" + address, png);
    EXPECT_FALSE(ShowsDefault());
    EXPECT_EQ(BorderName(), "AvatarBorder/avatar_border_ios");
    // Puts the default back in between, so that the next check cannot pass on the picture left
    // from the first download.
    Show("CN", png);
    EXPECT_TRUE(ShowsDefault());
    Show(address, png);
    EXPECT_FALSE(ShowsDefault());
    // One connection for two showings proves that the second came from the cache, though its
    // reference lacked the "ios::" in front.
    EXPECT_EQ(host.Connections.size(), 1U);
}

TEST_F(Avatar, WhatIsNoSmallPictureOnTheWebShowsTheDefaultAndIsNotKept) {
    // The part before "::" names the border, and one that tries to leave the folder gets the plain
    // border instead.
    Show("../icons/gold::" + address, "not a picture");
    EXPECT_TRUE(ShowsDefault());
    EXPECT_EQ(BorderName(), "AvatarBorder/avatar_border_n");
    // This one is a real PNG, but 2000 pixels wide, so it is refused for its size and not for its
    // format.
    Show(address, EncodePng(Bitmap(2000, 1)));
    EXPECT_TRUE(ShowsDefault());
    EXPECT_FALSE(GameData::NeedChangHttps);
    EXPECT_TRUE(std::filesystem::is_empty(GameData::GetImageCachePath()));
}

} // namespace
