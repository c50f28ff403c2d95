/*
 * Draws small scenes into a picture of 100 by 100 pixels and checks single pixels, draw statistics
 * and the camera's conversions. Show builds a scene from markup under one orthographic camera and
 * runs a frame; Graphics::Capture then draws it, and At names the bright channels at a place in
 * the world. Graphics::Statistics changes with the picture drawn, so a figure to be compared is
 * read before the next capture. The overlay tests build no scene and submit their own triangles
 * whenever Graphics::Collecting fires.
 */
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TriangleList.h"
#include "engine/render/effects/CameraGray.h"
#include "engine/scene/Templates.h"
#include "tests/rig/Rig.h"
#include "tests/support/ExpectedError.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

/// The camera sees -10 to 10 both ways, so a unit is five pixels.
class Drawing : public testing::Test {
protected:
    // The camera stands at z -20 and looks towards greater z, so of two things the one with the
    // smaller z is nearer. The frame run at the end lets the new nodes start before the first
    // picture.
    void Show(const std::string& nodes) {
        const std::string eye = R"(<Camera name="Eye" orthographic="true" halfHeight="10" position="0 0 -20"
                                           behind="solid" background="#000000" sees="Default"/>)";
        root = Templates::Parse("<Node>" + eye + nodes + "</Node>", "drawing.xml")->Instantiate();
        camera = root->Find<Camera>("Eye");
        rig.Step();
    }

    /// Which of red, green and blue are bright at a place in the world.
    static std::string At(const Bitmap& picture, int x, int y) {
        // Rows count downward while y grows upward, hence the minus: the place (5, 5) is column
        // 75, row 25.
        const Color color = picture.At(50 + x * 5, 50 - y * 5);
        return std::string(color.r > 0.2f ? "r" : "") + (color.g > 0.2f ? "g" : "") + (color.b > 0.2f ? "b" : "");
    }

    // Declared before the references, so it is made before any node and destroyed after they have
    // let go.
    Rig rig{{.Size = {100, 100}}};
    Ref<Node> root;
    Ref<Camera> camera;
};

} // namespace

TEST_F(Drawing, NearerSolidsHideFartherOnesAndGlassShowsWhatIsBehind) {
    Show(R"(<MeshRenderer model="basic:card" materials="Unlit" tint="#0000FF 0.5" position="0 5 -8" scale="20 4 1"/>
            <MeshRenderer model="basic:box" tint="#FF0000" position="5 5 0" scale="6"/>
            <MeshRenderer model="basic:box" tint="#00FF00" position="5 0 9" scale="6 18 1"/>)");
    const Bitmap picture = Graphics::Capture();
    // Red at z 0 hides green at z 9, though green comes later in the markup, and the half-clear
    // card at z -8 adds its blue on top.
    EXPECT_EQ(At(picture, 5, 5), "rb");
    EXPECT_EQ(At(picture, 5, -5), "g");
    EXPECT_EQ(At(picture, -5, 5), "b");
    EXPECT_EQ(At(picture, -5, -5), "");
}

TEST_F(Drawing, LaterCamerasDrawTheirOwnLayersOnTopAndEscapeTheGrey) {
    // The green box stands at z 50, far behind the red one, so it can show only if the second
    // camera ignores the depth the first one left. That camera keeps the colours already there
    // instead of clearing them.
    Show(R"(<MeshRenderer model="basic:box" tint="#FF0000" scale="16"/>
            <MeshRenderer model="basic:box" tint="#00FF00" layer="Front" position="0 5 50" scale="4"/>
            <Camera order="1" orthographic="true" halfHeight="10" position="0 0 -20" behind="keep" sees="Front"/>)");
    EXPECT_EQ(At(Graphics::Capture(), 0, -5), "r");

    const Ref<CameraGray> grey = camera->GetNode()->Add<CameraGray>();
    const Bitmap picture = Graphics::Capture();
    // Grey lights all three channels where there was only red. The green box stays pure because
    // its camera draws after the first camera's effect has run.
    EXPECT_EQ(At(picture, 0, -5), "rgb");
    EXPECT_EQ(At(picture, 0, 5), "g");
    grey->SetEnabled(false);
    EXPECT_EQ(At(Graphics::Capture(), 0, -5), "r");
}

TEST_F(Drawing, AMirrorRenderedOnDemandIsTheRightWayUpAndRightSideOut) {
    Show(R"(<MeshRenderer name="Face" model="basic:card" tint="#FF0000" position="5 5 0" rotation="0 180 0" scale="4"/>
            <Camera name="Mirror" enabled="false" behind="solid" background="#0000FF"/>)");
    const Ref<Camera> mirror = root->Find<Camera>("Mirror");
    // The mirror is disabled, so it draws only when Render is called, and then into this texture
    // instead of the screen.
    mirror->Target = Texture::Target({100, 100});
    root->Find<MeshRenderer>("Face")->AboutToBeDrawn.Join(mirror, [&](Camera& viewer) {
        // The mirror sees the face too, so drawing it would call this handler again; without the
        // test the mirror would go on rendering itself.
        if (&viewer != mirror.Get()) {
            // Scaling the world's x by -1 before the viewer's own view puts the face from x 5 at x
            // -5. It also reverses the winding of each triangle, so the face shows only if the
            // renderer allows for that when it drops back faces.
            mirror->OwnView = glm::scale(viewer.ViewMatrix(), {-1, 1, 1});
            mirror->OwnProjection = viewer.ProjectionMatrix();
            mirror->Render();
        }
    });
    EXPECT_EQ(At(Graphics::Capture(), 5, 5), "r");
    const Bitmap mirrored = mirror->Target->Read();
    EXPECT_EQ(At(mirrored, -5, 5), "r");
    EXPECT_EQ(At(mirrored, 5, 5), "b");
}

TEST_F(Drawing, SmallMeshesOfOneMaterialShareADrawCallAndWhatIsOutOfViewCostsNone) {
    Show(R"(<MeshRenderer model="basic:box" position="-5 0 0" tint="#FF0000"/>
            <MeshRenderer model="basic:ball" position="0 -5 0" scale="2" tint="#0000FF"/>
            <MeshRenderer name="Own" model="basic:box" position="5 0 0"/>
            <MeshRenderer model="basic:box" position="40 0 0"/>
            <MeshRenderer model="basic:box" materials="Hidden"/>
            <ParticleEmitter picture="puff" burst="5"/>
            <ParticleEmitter picture="flame" burst="5" glow="1"/>)");
    const Bitmap together = Graphics::Capture();
    // Two calls must do for three meshes of different shapes and tints and for two emitters with
    // different pictures. The box at x 40 lies beyond the view's edge at 10 and is the one culled.
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 2);
    EXPECT_EQ(Graphics::Statistics().Culled, 1);
    EXPECT_EQ(At(together, -5, 0), "r");
    EXPECT_EQ(At(together, 0, -5), "b");
    EXPECT_EQ(At(together, 5, 0), "rgb");

    // OwnMaterial gives this renderer a material of its own, so the new tint must leave the red
    // box at x -5 alone.
    root->Find<MeshRenderer>("Own")->OwnMaterial()->SetColor("_TintColor", Color::FromRgb(0x00FF00));
    const Bitmap picture = Graphics::Capture();
    EXPECT_EQ(At(picture, 5, 0), "g");
    EXPECT_EQ(At(picture, -5, 0), "r");
}

TEST_F(Drawing, BlendedMeshesDrawnTogetherStillGoFromFarToNear) {
    // The markup order is near, far, middle, so neither it nor its reverse gives the right
    // picture. From far to near, each layer covers 0.6 of what lies behind: red falls from 0.6 to
    // 0.24 to 0.096, green from 0.6 to 0.24, and blue stays 0.6. In markup order green would come
    // out strongest.
    Show(R"(<MeshRenderer model="basic:ball" materials="Unlit" tint="#0000FF 0.6" position="0 0 -8" scale="8"/>
            <MeshRenderer model="basic:card" materials="Unlit" tint="#FF0000 0.6" position="0 0 8" scale="8"/>
            <MeshRenderer model="basic:box" materials="Unlit" tint="#00FF00 0.6" position="0 0 0" scale="8"/>)");
    const Color color = Graphics::Capture().At(50, 50);
    EXPECT_EQ(Graphics::Statistics().DrawCalls, 1);
    EXPECT_GT(color.b, color.g);
    EXPECT_GT(color.g, color.r);
    EXPECT_GT(color.r, 0.0f);
}

TEST_F(Drawing, WhatTheFogHasNearlyTakenIsDrawnWithFewerTrianglesAndStillCovers) {
    // The disc is 40 from the camera, so linear fog from 0 to 44 takes 40/44 of its colour and
    // leaves about a tenth.
    Show(R"(<MeshRenderer model="basic:disc" tint="#FF0000" position="0 0 20" rotation="-90 0 0" scale="5"/>
            <Node name="Haze"><Environment enabled="false" fog="linear" fogStart="0" fogEnd="44" fogColor="#000000"/></Node>)");
    const Bitmap clear = Graphics::Capture();
    const int allTriangles = Graphics::Statistics().Triangles;
    EXPECT_EQ(At(clear, 0, 0), "r");

    root->Find<Environment>("Haze")->SetEnabled(true);
    const Bitmap fogged = Graphics::Capture();
    EXPECT_LT(Graphics::Statistics().Triangles, allTriangles);
    EXPECT_GT(Graphics::Statistics().Triangles, 0);
    // So little red may stay under the 0.2 that At asks for, so the pixel is compared with zero.
    EXPECT_GT(fogged.At(50, 50).r, 0.0f);
}

TEST_F(Drawing, ALineFollowsItsNodeAndChangesColourAlongItsLength) {
    // Moved down by 4, the line runs from (-8, -4) over (0, -4) to (0, 4), 16 units in all. The
    // place (-7, -4) is 1 unit along and nearly pure red, (0, 3) is 15 along and nearly pure blue.
    Show(R"(<LineRenderer points="-8 0 0, 0 0 0, 0 8 0" position="0 -4 0" widths="3" colors="#FF0000, #0000FF"/>)");
    const Bitmap picture = Graphics::Capture();
    EXPECT_EQ(At(picture, -7, -4), "r");
    EXPECT_EQ(At(picture, 0, 3), "b");
    // The line would pass here if its points ignored the node's position.
    EXPECT_EQ(At(picture, -5, 0), "");
}

TEST_F(Drawing, AnOverlayShowsLaterWritesToItsTexture) {
    const Shared<Texture> texture = Texture::Blank({8, 8});
    TriangleList list;
    list.SetTexture(texture);
    // Overlay corners are in pixels with y upward, while the texture's second coordinate runs
    // downward: the corner at height 100 takes row 0.
    const FlatVertex quad[] = {{{0, 100, 0}, {0, 0}}, {{100, 100, 0}, {1, 0}}, {{100, 0, 0}, {1, 1}}, {{}, {0, 1}}};
    list.AddQuads(quad);
    const Object owner;
    Graphics::Collecting.Join(&owner, [&] { Graphics::SubmitOverlay(list, 0); });
    // Drawing once first puts the blank texture to use, so the writes below have to reach a
    // texture that was already drawn.
    Graphics::Capture();

    texture->Write({4, 4}, Bitmap(4, 4, Color::FromRgb(0x00FF00)));
    texture->Write({0, 0}, Bitmap(4, 4, Color::FromRgb(0xFF0000)));
    const Bitmap picture = Graphics::Capture();
    EXPECT_EQ(At(picture, -5, 5), "r");
    EXPECT_EQ(At(picture, 5, -5), "g");
    EXPECT_EQ(At(picture, 5, 5), "");
    // Four columns from column 6 would end at 10, past the width of 8.
    EXPECT_THROW(texture->Write({6, 0}, Bitmap(4, 4)), std::out_of_range);
}

TEST_F(Drawing, AMipmappedTextureShownSmallGivesTheMeanOfItsPixels) {
    Bitmap checks(64, 48);
    for (int y = 0; y < checks.Height(); ++y) {
        for (int x = 0; x < checks.Width(); ++x) {
            // Squares of two by two pixels, red and blue by turns.
            checks.Set(x, y, (x / 2 + y / 2) % 2 == 0 ? Color::FromRgb(0xFF0000) : Color::FromRgb(0x0000FF));
        }
    }
    TriangleList list;
    list.SetTexture(Texture::FromBitmap(checks, {.Mipmaps = true}));
    // The quad is 8 by 6 pixels for a picture of 64 by 48, so a screen pixel stands for 8 by 8 of
    // the texture's, which hold 16 squares, half of them red.
    const FlatVertex quad[] = {
        {{40, 44, 0}, {0, 0}}, {{48, 44, 0}, {1, 0}}, {{48, 38, 0}, {1, 1}}, {{40, 38, 0}, {0, 1}}};
    list.AddQuads(quad);
    const Object owner;
    Graphics::Collecting.Join(&owner, [&] { Graphics::SubmitOverlay(list, 0); });
    // Row 59 counts from the top and so lies about 41 above the bottom, in the middle of the
    // quad's 38 to 44.
    const Color mean = Graphics::Capture().At(44, 59);
    EXPECT_NEAR(mean.r, 0.5f, 0.1f);
    EXPECT_NEAR(mean.b, 0.5f, 0.1f);
    EXPECT_NEAR(mean.a, 1, 0.01f);
}

TEST_F(Drawing, ABrokenShaderIsReportedAndTheRestIsDrawn) {
    Show(
        R"(<MeshRenderer name="Broken" model="basic:box"/><MeshRenderer model="basic:box" position="5 0 0" scale="2"/>)");
    root->Find<MeshRenderer>("Broken")->OwnMaterial()->Program.Fragment = "missing";
    // Made before the capture, since it is drawing that tries the shader and reports the fault.
    const ExpectedError expected("missing.frag");
    EXPECT_EQ(At(Graphics::Capture(), 5, 0), "rgb");
}

TEST_F(Drawing, EveryMaterialOfTheGameCompiles) {
    Show(R"(<MeshRenderer name="All" model="basic:box"/>)");
    for (const std::string& name : Material::AllNames()) {
        root->Find<MeshRenderer>("All")->Materials.push_back(Material::Get(name));
    }
    Graphics::Capture();
    // Compile faults show up as logged errors, as with the broken shader above; this count makes
    // sure that the materials were really drawn.
    EXPECT_GT(Graphics::Statistics().DrawCalls, 50);
}

TEST_F(Drawing, WarmingEveryMaterialUpLeavesThePictureAsItWas) {
    Show(R"(<MeshRenderer model="basic:box" tint="#FF0000" position="5 5 0" scale="6"/>)");
    std::vector<Shared<Material>> materials;
    for (const std::string& name : Material::AllNames()) {
        materials.push_back(Material::Get(name));
    }
    Graphics::WarmUp(materials);
    // Each picture makes at least one of them ready, the sky too, which covers the screen by itself.
    for (std::size_t drawn = 0; drawn < materials.size(); ++drawn) {
        const Bitmap picture = Graphics::Capture();
        ASSERT_EQ(At(picture, 5, 5), "r");
        ASSERT_EQ(At(picture, -5, -5), "");
    }
}

TEST_F(Drawing, ScreenPointsAndWorldPointsMatch) {
    Show("");
    camera->GetNode()->SetEuler({20, 35, 0});
    for (const bool orthographic : {true, false}) {
        camera->Orthographic = orthographic;
        const Node& eye = *camera->GetNode();
        // Right of and above the middle for the camera, whichever way it is turned: with the
        // orthographic view, 3 and 2 units become 65 and 60 on the screen, whose y grows upward
        // here.
        const Vec3 point = eye.ToWorld({3, 2, 30});
        const Vec3 onScreen = camera->WorldToScreen(point);
        EXPECT_GT(std::min(onScreen.x, onScreen.y), 50);
        // The screen point's z keeps the depth in front of the camera, which ScreenToWorld needs
        // to find the way back; behind the camera it is negative.
        EXPECT_NEAR(onScreen.z, 30, 0.001f);
        EXPECT_LT(Distance(camera->ScreenToWorld(onScreen), point), 0.001f);
        const Ray sight = camera->SightThrough(onScreen);
        EXPECT_LT(Distance(sight.At(Distance(sight.Origin, point)), point), 0.01f);
        EXPECT_LT(camera->WorldToScreen(eye.ToWorld({0, 0, -5})).z, 0);
    }
}
