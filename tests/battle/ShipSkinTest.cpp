/*
 * Checks how skin and coating ids change a ship's materials, light, funnel fire and ram preview.
 * The tests instantiate ship templates directly, with no battle around them, set skin ids through
 * UpdateSkin, and compare the names of the resulting materials and nodes with the config table or
 * with literals. The fixture opens the config tables on a temporary folder before a test body
 * runs, and its rig passes the time where a change needs frames to show.
 */
#include "battle/ship/ShipSkin.h"

#include "config/CfgMgr.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/draw/Sprite.h"
#include "tests/rig/Rig.h"

#include <gtest/gtest.h>

namespace {

class Dressing : public testing::Test {
protected:
    Dressing() { CfgMgr::Open(folder.Path(), "test"); }

    static Ref<ShipSkin> Launch(int ship) {
        return Templates::Load(fmt::format("Ships/uShip_{}", ship))->Instantiate<ShipSkin>();
    }

    static void Wear(ShipSkin& skin, int armor, int cannon, int sail) {
        skin.ShipArmorSkin = armor;
        skin.ShipCannonSkin = cannon;
        skin.ShipSailSkin = sail;
        skin.UpdateSkin();
    }

    // Looks only at the last renderer of the list and joins its material names in their stored
    // order, without the folder prefix. An empty list makes at() throw, because size() - 1 wraps
    // round to a huge index.
    static std::string Worn(const std::vector<Ref<Renderer>>& renderers) {
        std::vector<std::string> names;
        for (const Shared<Material>& material : renderers.at(renderers.size() - 1)->Materials) {
            names.push_back(ReplaceAll(material->Name, "Ships/Skins/", ""));
        }
        return Join(names, " ");
    }

    // Declared before the rig, so it is destroyed after it: the folder that the config was opened
    // on outlives everything the rig holds.
    TemporaryFolder folder;
    Rig rig;
};

} // namespace

TEST_F(Dressing, EverySkinOfTheTableHasItsLookAndPicture) {
    constexpr int RamType = 4;
    for (const auto& row : CfgMgr::GetTable<Config::ship_skin>()->records()) {
        SCOPED_TRACE(row.id());
        EXPECT_TRUE(Sprite::Find("Skins/" + row.icon()));
        // A row with a ship id below 1 is tried on ship 1, since there is no template to launch
        // for it otherwise.
        const Ref<ShipSkin> skin = Launch(std::max(row.ship_id(), 1));
        if (row.type() == RamType) {
            skin->ShowHorn(row.id());
            EXPECT_TRUE(skin->HornObj);
        } else if (row.type() == 1) {
            // The table numbers the cannon and sail skins of a set right after its armor, so armor
            // 1 goes with cannon 2 and sail 3.
            Wear(*skin, row.id(), row.id() + 1, row.id() + 2);
            EXPECT_EQ(skin->ShipCfgId, row.ship_id());
            EXPECT_EQ(Worn(skin->BodyRenders), row.skin_material());
            EXPECT_EQ(skin->Light->Parent()->Name(), "Bodys");
        }
    }
}

TEST_F(Dressing, ACoatingLiesOverTheSkinsAndAnUnknownSkinChangesNothing) {
    const Ref<ShipSkin> skin = Launch(1);
    Wear(*skin, 1, 2, 3);
    const Ref<Node> light = skin->Light;
    Wear(*skin, 1, 2, 0);
    skin->SetCoatingId(2);
    rig.Step();
    // Both handles must be empty: the old light is gone, and no new one has taken its place.
    EXPECT_FALSE(light || skin->Light);
    EXPECT_EQ(Worn(skin->CannonRenders), "Cannon_1 Coating_2");
    EXPECT_EQ(Worn(skin->FanRenders), "Fan_1_0 Coating_2");

    skin->SetCoatingId(0);
    Wear(*skin, 0, 9999, 0);
    EXPECT_EQ(Worn(skin->BodyRenders), "Hull_1");
}

TEST_F(Dressing, TheFunnelBurnsInTheColourOfTheHullSkin) {
    const Ref<ShipSkin> skin = Launch(8);
    const std::pair<int, std::string> cases[] = {
        {1, "Fire_Pos1"}, {7, "Fire_Pos0"}, {4, "Fire_Pos2"}, {0, "Fire_Pos0"}};
    // One ship wears the skins in turn, so each change must also put out the fire of the skin
    // before: from 1 to 7, Fire_Pos1 goes out and Fire_Pos0 lights.
    for (const auto& [armor, burning] : cases) {
        Wear(*skin, armor, 0, 0);
        for (const char* fire : {"Fire_Pos0", "Fire_Pos1", "Fire_Pos2"}) {
            EXPECT_EQ(skin->GetNode()->FindDeep(fire)->Active(), fire == burning) << armor << fire;
        }
    }
}

TEST_F(Dressing, ARamPreviewLastsThreeSecondsOrUntilTheShipIsHidden) {
    const Ref<ShipSkin> skin = Launch(1);
    skin->ShowHorn(0);
    const Ref<Node> first = skin->HornObj;
    EXPECT_EQ(first->Position(), skin->GetNode()->Find("HornsPoint")->Position());
    rig.RunFor(2);
    skin->ShowHorn(73);
    const Ref<Node> second = skin->HornObj;
    // The second preview starts at 2 s, so the first one's three seconds end when it is only 1 s
    // old and must not take it away. It is still there at an age of 2.8 s, and gone at 3.2 s.
    rig.RunFor(2.8f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    rig.RunFor(0.4f);
    EXPECT_FALSE(second);

    skin->ShowHorn(0);
    const Ref<Node> third = skin->HornObj;
    skin->GetNode()->SetActive(false);
    rig.Step();
    EXPECT_FALSE(third);
}
