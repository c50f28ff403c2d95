/*
 * Checks how assets are found, replaced and released, and how small components set up the nodes
 * they sit on. Most tests parse a template, instantiate it and let the rig run before they look at
 * the result, since the components do their work while frames pass. Drawn turns the visible
 * renderers into one string, so that a single comparison covers both what is shown and what is
 * hidden.
 */
#include "assets/Resources.h"

#include "assets/Asset.h"
#include "assets/BatchModeHelper.h"
#include "assets/quality/LODObjSC.h"
#include "assets/quality/OmbrackReflection.h"
#include "engine/audio/Audio.h"
#include "engine/core/files/Files.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "protocol/Pack.h"
#include "tests/rig/Rig.h"

#include <gtest/gtest.h>

namespace {

// Three levels of detail, a lamp that is culled on its own and a sign that starts inactive, so
// that the stripping can be checked on parts that were not showing.
constexpr std::string_view Buoy = R"(<Node>
    <LODObjSC/>
    <MeshRenderer bind="LOD1"/>
    <MeshRenderer bind="LOD2"/>
    <MeshRenderer bind="LOD3"/>
    <Node name="Lamp"><LODObjCull/><MeshRenderer name="Glass"/></Node>
    <Canvas name="Sign" space="world" active="false"><Image name="Mark"/></Canvas>
</Node>)";

// Gives the names of the enabled renderers, separated by spaces, in the order GetAllBelow finds
// them. The result is empty when none is enabled.
std::string Drawn(const Ref<Node>& object) {
    std::vector<std::string> names;
    for (const Ref<Renderer>& renderer : object->GetAllBelow<Renderer>()) {
        if (renderer->Enabled()) {
            names.push_back(renderer->GetNode()->Name());
        }
    }
    return Join(names, " ");
}

TEST(Resources, AListenerReplacesOneLoadWithAnAssetOfTheRightKind) {
    Rig rig({.Headless = true});
    const Ref<Node> builtIn = Resources::Load("Audio/Wave");
    EXPECT_FALSE(Resources::Load("Audio/Nothing"));

    const Ref<Node> replacement = Templates::Parse(Buoy, "Buoy.xml");
    // This object stands for the listener, and Leave needs the same one to take it off again.
    Object script;
    // The listener answers any load with the same node, whatever was asked for.
    Resources::BeforeLoad.Join(&script, [&](std::string_view) { Resources::Obj = replacement; });
    EXPECT_EQ(Resources::Load("Audio/Wave"), replacement);
    EXPECT_EQ(Drawn(replacement), "");
    // A node is no sprite, so this load gives nothing; it does not fall back on the built-in
    // sprite.
    EXPECT_FALSE(Resources::LoadSprite("icons/gold"));

    Resources::BeforeLoad.Leave(&script);
    EXPECT_EQ(Resources::Load("Audio/Wave"), builtIn);
    EXPECT_TRUE(Resources::LoadSprite("icons/gold"));
}

TEST(Resources, DetailFollowsTheDistanceAndStaysOffOnceStripped) {
    Rig rig({.Headless = true});
    Templates::Parse(R"(<Camera isMain="true"/>)", "Eye.xml")->Instantiate();
    const Ref<Node> buoy = Templates::Parse(Buoy, "Buoy.xml")->Instantiate();
    // A limit belongs to the farther level: 19.9 still shows LOD1 and 20 already shows LOD2. The
    // row for 40 comes after 60 to prove that a buoy which had vanished is drawn again when it
    // comes nearer.
    const std::pair<float, std::string> cases[] = {
        {19.9f, "LOD1 Glass"}, {20, "LOD2 Glass"}, {60, ""}, {40, "LOD3 Glass"}};
    for (const auto& [distance, drawn] : cases) {
        buoy->SetPosition({0, 0, distance});
        // The detail is not expected to change at the moment of the move, so the check gets 0.6 s
        // to notice the new distance.
        rig.RunFor(0.6f);
        EXPECT_EQ(Drawn(buoy), drawn) << distance;
    }

    // At distance 0 the nearest level would be drawn, so an empty result shows that the stripping
    // lasts. The sign's image has to be switched off itself, not just hidden by its inactive
    // canvas.
    BatchModeHelper::HideSceneObject(buoy);
    buoy->SetPosition(Vec3(0));
    rig.RunFor(0.6f);
    EXPECT_EQ(Drawn(buoy), "");
    EXPECT_FALSE(buoy->Get<LODObjSC>());
    EXPECT_FALSE(buoy->Find("Sign/Mark")->Active());
}

TEST(Resources, WaterAndMeshesFollowTheQualityLevel) {
    Rig rig({.Headless = true});
    const Ref<Node> water = Templates::Parse(R"(<MeshRenderer>
        <QualityWater highQualityMaterial="Particles" lowQualityMaterial="Solid"/>
        <OmbrackReflection enabled="false" m_TextureSize="256"/>
        <Node bind="GIReflex"/>
        <Node name="Spray"><QualityMesh/><MeshRenderer name="Mist" materials="Particles"/></Node>
    </MeshRenderer>)",
                                             "Water.xml")
                                ->Instantiate();
    // The reflection shrinks on the lower levels, and the higher ones leave its size as they find it.
    const std::tuple<int, std::string, bool, int> cases[] = {{4, "Particles", true, 256},
                                                             {1, "Solid", false, 128},
                                                             {2, "Particles", false, 128},
                                                             {4, "Particles", true, 128}};
    // The rows act on one water node in turn. Level 1 halves the reflection from 256 to 128, and
    // the last row returns to level 4 and still finds 128, so the order of the rows matters.
    for (const auto& [level, material, hasExtras, reflectionSize] : cases) {
        Quality::SetLevel(level);
        rig.Step();
        EXPECT_EQ(water->Get<Renderer>()->Materials.at(0)->Name, material);
        EXPECT_EQ(water->Find("GIReflex")->Active(), hasExtras);
        // Without the extras, the renderer below the QualityMesh node must be off too.
        EXPECT_EQ(Drawn(water->Find("Spray")), hasExtras ? "Mist" : "");
        EXPECT_EQ(water->Get<OmbrackReflection>()->m_TextureSize, reflectionSize);
    }
}

TEST(Resources, TheSmallHelpersActWhenTheirNodeAppears) {
    Rig rig;
    const Ref<Node> screen = Templates::Parse(R"(<Canvas>
        <PlaySoundOnStart audioID="Fight"/>
        <Image name="Mute" size="96"><AudioBtn onImg="icons/play" offImg="icons/pause"/><With.Button click="OnClick"/></Image>
        <MeshRenderer name="Glow"><BatchModeRender/><SetSortingLayer sortingLayer="foreground"/></MeshRenderer>
    </Canvas>)",
                                              "Screen.xml")
                                 ->Instantiate();
    // Muting brings the volume to 0 and swaps the picture but does not stop the sound, so "Fight"
    // still counts as playing.
    rig.Tap("Mute");
    EXPECT_TRUE(Audio::IsPlaying("Fight"));
    EXPECT_EQ(Audio::GlobalVolume(), 0);
    EXPECT_EQ(screen->Find<Image>("Mute")->GetSprite()->Name(), "icons/pause");
    EXPECT_GT(screen->Find<Renderer>("Glow")->SortOrder, 0);
    EXPECT_EQ(Drawn(screen), "Glow");
}

TEST(Resources, ABundleIsLoadedOnceAndOnlyFromItsFolder) {
    Rig rig({.Headless = true});
    const TemporaryFolder folder;
    Asset::Folder = folder / "bundles";
    Node::Create()->Add<Asset>();
    const Ref<Image> icon = Node::Create()->Add<Image>();
    // The bundle has not been written yet, so the icon is hidden. The same call succeeds further
    // down, which proves that a failed load is not remembered.
    Asset::Ins->SafeChangeHolidaySpr(icon, "lantern", true);
    EXPECT_FALSE(icon->GetNode()->Active());

    const std::string bundle =
        Pack::Build({{"lantern.svg", R"(<svg width="8" height="8"/>)"}, {"Float.xml", "<Node/>"}});
    // The file "outside" holds the same good bundle but lies next to the bundle folder. Loading
    // "../outside" can therefore fail because of its path alone.
    for (const char* name : {"bundles/holidayspr", "bundles/parade", "outside"}) {
        Files::Write(folder / name, bundle);
    }
    // Half a bundle has to be refused as a whole, without an exception reaching the caller.
    Files::Write(folder / "bundles/damaged", bundle.substr(0, bundle.size() / 2));
    Asset::Ins->SafeChangeHolidaySpr(icon, "lantern", true);
    EXPECT_TRUE(icon->GetSprite());
    EXPECT_FALSE(Asset::Ins->Load("../outside", "Float"));
    EXPECT_FALSE(Asset::Ins->Load("damaged", "Float"));

    const Ref<Node> loaded = Asset::Ins->Load("parade", "Float");
    EXPECT_TRUE(loaded);
    // A second load gives nothing while the bundle is still held. Unload takes the loaded node
    // away with it and makes the name available again.
    EXPECT_FALSE(Asset::Ins->Load("parade", "Float"));
    Asset::Ins->Unload("parade");
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(Asset::Ins->Load("parade", "Float"));
}

} // namespace
