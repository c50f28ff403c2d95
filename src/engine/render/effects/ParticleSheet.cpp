/*
 * Draws the SVG pictures of one folder into the square cells of a single texture. A name's place
 * in the list decides its cell, both when the sheet is drawn and when a picture is looked up, so
 * the list is read once and kept. Looking up a picture does not draw the sheet; that happens when
 * the texture is first asked for.
 */
#include "engine/render/effects/ParticleSheet.h"

#include "engine/core/files/Content.h"
#include "engine/os/ImageFormats.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr std::string_view Folder = "textures/particles";
constexpr int CellSize = 128;
constexpr int Columns = 8;
/// Keeps filtering from reaching into the next cell.
constexpr int Margin = 1;

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = Content::List(Folder, ".svg");
    return names;
}

// The last row is a spare one if the names fill their rows: 20 names need 3 rows, while 8 take 2.
// An empty folder still gives one row, so the size is never zero.
glm::ivec2 SheetSize() {
    return glm::ivec2(Columns, static_cast<int>(Names().size()) / Columns + 1) * CellSize;
}

glm::ivec2 CornerOf(int index) {
    return glm::ivec2(index % Columns, index / Columns) * CellSize;
}

Shared<Texture> DrawSheet() {
    constexpr int Side = CellSize - 2 * Margin;
    const Shared<Texture> sheet = Texture::Blank(SheetSize());
    for (int index = 0; const std::string& name : Names()) {
        const std::string file = fmt::format("{}/{}.svg", Folder, name);
        // The ninth cell after the first has its corner at (128, 128), and its picture of 126
        // pixels begins at (129, 129).
        const glm::ivec2 corner = CornerOf(index++) + Margin;
        Contain(nullptr, file, [&] { sheet->Write(corner, RasterizeSvg(Content::Read(file).value(), Side, Side)); });
    }
    return sheet;
}

} // namespace

ParticlePicture ParticleSheet::Find(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    if (found == Names().end()) {
        throw FormatError(fmt::format("there is no file {}/{}.svg", Folder, name));
    }
    const Vec2 corner(CornerOf(static_cast<int>(found - Names().begin())));
    const Vec2 size(SheetSize());
    return {corner / size, (corner + Vec2(CellSize)) / size};
}

const Shared<Texture>& ParticleSheet::GetTexture() {
    static const Shared<Texture> sheet = DrawSheet();
    return sheet;
}
