/*
 * Checks how models written as XML shapes become meshes, and how those meshes are thinned out for
 * small sizes on screen. Build reads a snippet into meshes by name, with shapes that name no mesh
 * under the empty name; the tests then look at volume, extent and index counts, or at the error
 * thrown.
 */
#include "engine/core/files/Content.h"
#include "engine/render/Coarsen.h"
#include "engine/render/Mesh.h"
#include "engine/render/shapes/ModelReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

std::map<std::string, MeshData> Build(const std::string& shapes) {
    return ModelReader::Read(XmlElement::Parse("<Model>\n" + shapes + "</Model>", "model.xml"));
}

/// Positive only if the faces look outward.
float VolumeOf(const MeshData& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.Vertices[mesh.Indices[i + k]].Position; };
        // Each triangle and the origin span a tetrahedron with a signed volume; over a closed
        // surface the parts outside the solid cancel out, wherever it stands. A hole or a face
        // turned inward spoils the sum.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

} // namespace

TEST(Model, SolidsAreClosedAndFaceOutward) {
    // Volumes by hand: the mirrored box counts twice, 2 * 24, and would cancel to 0 if its copy
    // kept the winding. The prism's L has an area of 4, times depth 2. Four sides at radius 1 make
    // a square of area 2, so a length of 5 gives 10, and squashing by half gives 5. The ball of
    // four sides and two rows is an octahedron, 4/3.
    const std::pair<const char*, float> cases[] = {
        {R"(<Box size="2 3 4" at="5 1 0" turn="10 20 30"/>)", 24},
        {R"(<Box size="2 3 4" at="5 1 0" mirror="x"/>)", 48},
        {R"(<Prism outline="0 0, 0 3, 1 3, 1 1, 2 1, 2 0" depth="2"/>)", 8},
        {R"(<Lathe profile="0 0, 1 0, 1 5, 0 5" sides="4"/>)", 10},
        {R"(<Tube path="1 1 1, 1 6 1" sides="4"/>)", 10},
        {R"(<Tube path="0 0 0, 3 0 4" sides="4" squash="0.5"/>)", 5},
        {R"(<Ball radius="1" sides="4" rows="2"/>)", 4.0f / 3},
    };
    for (const auto& [shape, volume] : cases) {
        EXPECT_NEAR(VolumeOf(Build(shape).at("")), volume, 0.01f) << shape;
    }
    EXPECT_THAT(VolumeOf(Build(R"(<Hull length="20" beam="7"/>)").at("")), testing::FloatNear(400, 100));
}

TEST(Model, DefinedShapesTakeParametersAndRepeat) {
    const auto meshes = Build(R"(
        <Define name="Post" height="2"><Box size="1 {height} 1" at="0 {height / 2} 0"/></Define>
        <Post repeat="3" step="4 0 0" height="{1 + i * (3 - 1)}"/>
        <Post mesh="spare" detail="true"/>)");
    const Mesh posts(meshes.at(""));
    // With i from 0 to 2 the heights are 1, 3 and 5, and the last post stands at x 8, so it ends
    // at 8.5. Lifting each box by half its height keeps its foot at 0.
    EXPECT_EQ(posts.Extent().Min, Vec3(-0.5f, 0, -0.5f));
    EXPECT_EQ(posts.Extent().Max, Vec3(8.5f, 5, 0.5f));
    const Mesh spare(meshes.at("spare"));
    // Without a height of its own the spare post takes the 2 from its definition. Marked as
    // detail, its 12 triangles count only when detail is asked for.
    EXPECT_EQ(spare.Extent().Max.y, 2);
    EXPECT_EQ(spare.IndexCount(false), 0);
    EXPECT_EQ(spare.IndexCount(true), 36);
}

TEST(Model, FaultsNameTheFileAndLine) {
    // A shape that contains itself has to be refused as well, or unfolding it would never end.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Cube/>)", "no shape Cube"},          {R"(<Box sise="2"/>)", "sise"},
        {R"(<Box color="mauve"/>)", "mauve"},     {R"(<Box size="{wide}"/>)", "wide"},
        {R"(<Box size="{(1 + 2}"/>)", "bracket"}, {R"(<Lathe profile="1 0, 1"/>)", "profile"},
        {R"(<Ball sides="0"/>)", "sides"},        {R"(<Tube path="1 2 3, 1 2 3"/>)", "path"},
        {R"(<Hull><Box/></Hull>)", "Castle"},     {R"(<Define name="Loop"><Loop/></Define><Loop/>)", "contains itself"},
    };
    for (const auto& [shape, problem] : cases) {
        const auto named = testing::AllOf(testing::HasSubstr("model.xml:2"), testing::HasSubstr(problem));
        EXPECT_THAT([&] { Build(shape); }, testing::ThrowsMessage<ContentError>(named)) << shape;
    }
}

TEST(Model, EveryModelOfTheGameBuilds) {
    for (const std::string& name : Content::List("models", ".xml")) {
        const XmlElement file = XmlElement::Load("models/" + name + ".xml");
        // Files with another root element are not models for this reader and are passed over.
        if (file.Tag == "Model") {
            EXPECT_FALSE(ModelReader::Read(file).empty()) << name;
        }
    }
}

TEST(Model, FromFarOffPartsThinnerThanACellGoAndTheRestKeepsItsPlace) {
    // The beads lie each in the middle of a cell of 1, the box's corners in cells of their own.
    const MeshData mesh = Build(R"(
        <Box size="20"/>
        <Ball radius="0.2" sides="6" rows="4" repeat="8" step="1 0 0" at="-3.5 10.5 0.5"/>
        <Box size="4" at="30 0 0" detail="true"/>)")
                              .at("");
    const MeshData coarse = Coarsen(mesh, 1);
    // Only the big box's 12 triangles are left: each bead shrinks into a single cell and its
    // triangles vanish. The corners must stay at exactly 10, not move to the middle of a cell.
    EXPECT_EQ(coarse.Indices.size(), 36);
    EXPECT_EQ(coarse.DetailIndices.size(), 36);
    for (const std::uint32_t index : coarse.Indices) {
        EXPECT_EQ(glm::abs(coarse.Vertices.at(index).Position), Vec3(10));
    }

    // A cell of 0 means no thinning at all.
    const MeshData same = Coarsen(mesh, 0);
    EXPECT_EQ(same.Indices.size(), mesh.Indices.size());
    EXPECT_EQ(same.DetailIndices.size(), mesh.DetailIndices.size());
}

TEST(Model, TheSmallerAMeshIsDrawnTheFewerItsTrianglesButItKeepsItsSize) {
    Mesh ball(Build(R"(<Ball radius="10" sides="48" rows="24"/>)").at(""));
    EXPECT_EQ(&ball.AtPixelRadius(64), &ball);
    // The same address twice shows that a coarser copy is made once and kept.
    EXPECT_EQ(&ball.AtPixelRadius(5), &ball.AtPixelRadius(5));
    const Mesh* finer = &ball;
    // From large to small, since each mesh is compared with the one before it.
    for (const float pixels : {40.0f, 20.0f, 10.0f, 5.0f}) {
        const Mesh& coarse = ball.AtPixelRadius(pixels);
        // A copy is kept only where it saves a tenth of the triangles.
        if (&coarse != finer) {
            EXPECT_LT(coarse.IndexCount(false), finer->IndexCount(false) * 9 / 10) << pixels;
        }
        EXPECT_GT(coarse.IndexCount(false), 0) << pixels;
        // Within a cell of at most two pixels of the radius.
        const float cell = 10 * Mesh::CoarsestCell / pixels;
        // Both ends of the ball may shift by a cell, hence twice the cell. At 5 pixels of radius
        // one pixel is 2 units of the model.
        EXPECT_NEAR(coarse.Extent().Size().x, 20, cell * 2) << pixels;
        finer = &coarse;
    }
    EXPECT_LT(ball.AtPixelRadius(5).IndexCount(false), ball.IndexCount(false) / 2);
}
