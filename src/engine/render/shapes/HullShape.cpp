/*
 * Builds a ship's hull, its castles and fittings, and the band on the sea around it, from one
 * element and its children. HullForm turns a place along the hull and a level into a point on the
 * starboard side, and the other functions take their positions from it. A tier samples cross
 * sections at its stations and spans a grid between them, with one paint for each column. Apart
 * from what stands astern, starboard alone is modelled: AddBothSides runs each builder twice, the
 * second time mirrored, and restores the pen after each run.
 */
#include "engine/render/shapes/Curve.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "engine/render/shapes/ShapeElement.h"
#include "engine/render/shapes/Shapes.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace {

// Depth of the keel below the sea, which lies at height 0.
constexpr float Draft = 1.3f;
constexpr float RailOverhang = 0.14f;
constexpr float RailHeight = 0.3f;
constexpr float RailWidth = 0.34f;
constexpr float PlankVariety = 0.13f;
// Counted from the inner side of the rail to the centre line. CrossSection and CrossSectionPaints
// must agree on it.
constexpr int DeckPlanks = 3;

float Fraction(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// The starboard side of a hull. `along` runs from the stern, 0, to the bow, 1.
class HullForm {
public:
    explicit HullForm(const ShapeElement& element)
        : length(element.Number("length", 20)),
          beam(element.Number("beam", 7)),
          rake(element.Vector("rake", {0.25f, 0.6f, 0})),
          plan(element.Numbers("plan", {0.66f, 0.9f, 1, 1, 0.93f, 0.68f, 0})),
          sheer(element.Numbers("sheer", {3.4f, 2.8f, 2.7f, 3.1f, 4.2f})),
          section(element.Numbers("section", {0.55f, 0.88f, 1, 0.99f, 0.92f})) {}

    /// `level` runs from the keel, 0, to the rail, 1; beyond that it counts units above the rail.
    glm::vec3 At(float along, float level) const {
        // Splits the level at the rail: 1.5 gives the shape of the rail, raised by half a unit.
        const float below = std::min(level, 1.0f);
        const float height = glm::mix(-Draft, sheer.At(along), below) + level - below;
        const float bow = glm::smoothstep(0.5f, 1.0f, along);
        const float stern = 1 - glm::smoothstep(0.0f, 0.35f, along);
        // Towards the bow the keel narrows to 0.45 of its breadth, while the rail keeps all of it.
        const float sharpness = glm::mix(1.0f, 0.45f + 0.55f * below, bow);
        // The curve through the plan can dip below 0 between its values; a negative breadth would
        // cross the centre line.
        const float breadth = beam / 2 * std::max(plan.At(along), 0.0f) * section.At(below) * sharpness;
        // The stem curves: it leans most at the water and stands up towards the rail.
        const float lean = rake.y * bow * (1.35f - 0.35f * below) - rake.x * stern;
        // The lean is multiplied by the height, so `length` holds at the water and what lies below
        // leans the other way. With the default values the bow's rail is 4.2 high and reaches 0.6
        // * 4.2 = 2.52 further forward.
        return {breadth, height, (along - 0.5f) * length + lean * height};
    }

    // The level at which the height in `At` is 0. With the default sheer of 2.7 amidships it is
    // 1.3 / 4 = 0.325.
    float WaterLevel(float along) const { return Draft / (Draft + sheer.At(along)); }

private:
    float length;
    float beam;
    glm::vec2 rake;
    Curve<float> plan;
    Curve<float> sheer;
    Curve<float> section;
};

/// A stretch of planked wall with its rail and its deck: the hull itself, or a castle on it.
struct Tier {
    // Both ends are places along the hull, as in `HullForm::At`.
    float From = 0;
    float To = 1;
    // The number of stretches between sections, so there is one section more.
    int Stations = 1;
    /// The levels between which the strakes lie, lowest first.
    std::vector<float> Levels;
    // One for each gap between levels, so one fewer than `Levels`; the paints fit the cross
    // section only then.
    std::vector<Paint> Strakes;
    Paint Rail;
    Paint Inside;
    Paint Deck;
    // How far the deck lies below the top of the wall.
    float Bulwark = 0;
    /// Breadth compared with the hull's.
    float Width = 1;
};

Tier ReadTier(const ShapeElement& element, const Paint& color) {
    Tier tier;
    tier.Strakes = element.Colors("strakes", color);
    tier.Rail = element.Color("rail", color);
    // Inside follows the topmost strake unless it is given, so the strakes must be read first.
    tier.Inside = element.Color("inside", tier.Strakes.back());
    tier.Deck = element.Color("deck", color);
    tier.Bulwark = element.Number("bulwark", 0.7f);
    return tier;
}

/// From the centre line round the outside, over the rail and across the deck back to the centre line.
std::vector<glm::vec3> CrossSection(const HullForm& form, const Tier& tier, float along) {
    std::vector<glm::vec3> points;
    for (const float level : tier.Levels) {
        points.push_back(form.At(along, level) * glm::vec3(tier.Width, 1, 1));
    }
    // A point on the centre line at the lowest level closes the bottom once the other half is
    // mirrored. It shifts the levels to indices 1 and up, which CloseEnd relies on.
    points.insert(points.begin(), points.front() * glm::vec3(0, 1, 1));
    const glm::vec3 top = points.back();
    // Near the bow the wall can stand closer to the centre than the rail is wide; stopping at 0
    // keeps the two halves apart.
    const float inner = std::max(top.x - RailWidth, 0.0f);
    points.emplace_back(top.x + RailOverhang, top.y + RailHeight, top.z);
    points.emplace_back(inner, top.y + RailHeight, top.z);
    for (int plank = DeckPlanks; plank >= 0; --plank) {
        const float forward = form.At(along, tier.Levels.back()).z;
        // Starts at the foot of the bulwark and ends at the centre line, with the deck at the same
        // z as the top of the wall.
        points.emplace_back(inner * Fraction(plank, DeckPlanks), top.y - tier.Bulwark, forward);
    }
    return points;
}

/// One paint for each stretch of `CrossSection`.
std::vector<Paint> CrossSectionPaints(const Tier& tier) {
    // The lowest strake comes twice: the first is for the stretch from the centre line to the
    // lowest level.
    std::vector<Paint> paints = {tier.Strakes.front()};
    paints.insert(paints.end(), tier.Strakes.begin(), tier.Strakes.end());
    // Outer slope of the rail, its top, and the drop to the deck.
    paints.insert(paints.end(), {tier.Rail, tier.Rail, tier.Inside});
    for (int plank = 0; plank < DeckPlanks; ++plank) {
        paints.push_back(tier.Deck.Shaded(plank % 2 == 0 ? 1 : 0.9f));
    }
    return paints;
}

/// Closes a tier's end with planks and a rail. `outward` is -1 at the stern and 1 at the other end.
void CloseEnd(MeshBuilder& builder, const Tier& tier, const std::vector<glm::vec3>& section, float outward) {
    const std::vector<Paint> paints = CrossSectionPaints(tier);
    const auto addBand = [&](glm::vec3 low, glm::vec3 high, const Paint& paint) {
        const glm::vec3 centre(0, 1, 1);
        if (outward < 0) {
            // The two orders keep the wall facing away from the tier at either end.
            builder.Face({low, low * centre, high * centre, high}, paint);
        } else {
            builder.Face({low * centre, low, high, high * centre}, paint);
        }
    };
    // Index of the rail's outer edge, after the centre point and the levels.
    const std::size_t railTop = tier.Levels.size() + 1;
    for (std::size_t i = 1; i < railTop; ++i) {
        addBand(section[i], section[i + 1], paints[i]);
    }
    const glm::vec3 inward(0, 0, -outward * RailWidth);
    addBand(section[railTop], section[railTop] + inward, tier.Rail);
    // Here the second point is the lower one, which turns the band round, so that it faces the
    // deck.
    addBand(section[railTop + 1] + inward, section[railTop + 2] + inward, tier.Inside);
}

void AddTier(MeshBuilder& builder, const HullForm& form, const Tier& tier) {
    std::vector<std::vector<glm::vec3>> sections;
    for (int station = 0; station <= tier.Stations; ++station) {
        // Stations crowd towards the bow, where the hull bends most.
        const float along = 1 - glm::pow(1 - Fraction(station, tier.Stations), 1.3f);
        // With 10 stations the first step covers about 0.13 of the tier and the last 0.05. The
        // first and last sections still lie exactly on From and To.
        sections.push_back(CrossSection(form, tier, glm::mix(tier.From, tier.To, along)));
    }
    const std::vector<Paint> paints = CrossSectionPaints(tier);
    const auto cornerAt = [&](int row, int column) { return MeshBuilder::Corner{.Position = sections[row][column]}; };
    const auto paintAt = [&](int row, int column) {
        // A plank is three stations long, and its joints shift from strake to strake: column 0
        // changes plank at row 3, column 1 already at row 1. A plank has one shade over its whole
        // length.
        const int plank = (row + column * 2) / 3;
        return paints[column].Shaded(1 - PlankVariety * MeshBuilder::Noise({plank, column, 0}));
    };
    builder.Grid(tier.Stations, static_cast<int>(paints.size()), cornerAt, paintAt);
    CloseEnd(builder, tier, sections.front(), -1);
    // A tier that reaches the bow gets no end wall there.
    if (tier.To < 1) {
        CloseEnd(builder, tier, sections.back(), 1);
    }
}

std::vector<float> EvenLevels(float low, float high, std::size_t strakes) {
    std::vector<float> levels;
    for (std::size_t i = 0; i <= strakes; ++i) {
        // Gives one level more than there are strakes, with both ends included. At least one
        // strake is needed, as the count is the divisor.
        levels.push_back(glm::mix(low, high, Fraction(i, strakes)));
    }
    return levels;
}

void AddBody(const ShapeElement& element, MeshBuilder& builder, const HullForm& form) {
    Tier tier = ReadTier(element, builder.Current.Color);
    tier.Stations = element.Count("stations", 10);
    // The lowest strake is the whole bottom, up to just above the water.
    tier.Levels = EvenLevels(form.WaterLevel(0.5f) * 1.25f, 1, std::max<std::size_t>(tier.Strakes.size(), 2) - 1);
    tier.Levels.insert(tier.Levels.begin(), 0);
    // Four colours give five levels and four strakes. A single colour still gives three levels,
    // the bottom and the side above it, so it is repeated here to match.
    tier.Strakes.resize(tier.Levels.size() - 1, tier.Strakes.back());
    AddTier(builder, form, tier);
}

void AddCastle(const ShapeElement& element, MeshBuilder& builder, const HullForm& form) {
    constexpr float Footing = 0.75f;
    Tier tier = ReadTier(element, builder.Current.Color);
    tier.From = element.Number("from", 0);
    tier.To = element.Number("to", 0.3f);
    tier.Stations = element.Count("stations", 3);
    tier.Width = element.Number("width", 0.99f);
    // Levels above 1 count units, so `base` and `height` are lengths above the hull's rail.
    const float base = 1 + element.Number("base", 0);
    tier.Levels = EvenLevels(base, base + element.Number("height", 2), tier.Strakes.size());
    AddTier(builder, form, tier);

    // Its end walls reach down behind the bulwark to the deck that it stands on.
    for (const float along : {tier.From, tier.To}) {
        // An end at the very stern or bow has no deck of the hull in front of it, so it needs no
        // such wall.
        if (along > 0 && along < 1) {
            const glm::vec3 top = form.At(along, base) * glm::vec3(tier.Width, 1, 1);
            const glm::vec3 foot = top - glm::vec3(RailOverhang, Footing, 0);
            // This wall can be seen from either side, unlike the faces of the tier. The flag is
            // cleared again before the next end.
            builder.Current.TwoSided = true;
            builder.Face({top, {0, top.y, top.z}, {0, foot.y, foot.z}, foot}, tier.Strakes.front());
            builder.Current.TwoSided = false;
        }
    }
}

/// Stands copies of the element's shapes on the hull's side, upright and facing outward.
void AddAlong(const ShapeElement& element, MeshBuilder& builder, const HullForm& form) {
    constexpr float Reach = 0.01f;
    const int count = element.Count("count", 1);
    const float level = element.Number("level", 1);
    const glm::vec3 width(element.Number("width", 1), 1, 1);
    const glm::mat4 hull = builder.Current.Transform;
    for (int i = 0; i < count; ++i) {
        // A single copy stands in the middle, which also avoids dividing by 0. Three copies stand
        // at 0, 0.5 and 1 of the stretch.
        const float share = count == 1 ? 0.5f : Fraction(i, count - 1);
        const float along = glm::mix(element.Number("from", 0), element.Number("to", 1), share);
        // The hull's directions are measured between points a little to either side of the place.
        const glm::vec3 aft = glm::normalize(form.At(along - Reach, level) - form.At(along + Reach, level));
        const glm::vec3 rising = form.At(along, level + Reach) - form.At(along, level - Reach);
        const glm::vec3 outward = glm::normalize(glm::cross(aft, rising));
        // The copy's x runs aft, its y up the hull's side and its z outward. The y axis is worked
        // out again from the other two because `rising` need not be square to `aft`. Width shifts
        // the place alone, to match a castle of that width, and does not stretch the shapes.
        const glm::mat4 place(glm::vec4(aft, 0), glm::vec4(glm::cross(outward, aft), 0), glm::vec4(outward, 0),
                              glm::vec4(form.At(along, level) * width, 1));
        // Starts from the saved transform, or each copy would be placed relative to the one
        // before.
        builder.Current.Transform = hull * place;
        element.BuildChildren(builder);
    }
}

/// Stands the element's shapes on the middle of the stern, facing aft.
void AddAstern(const ShapeElement& element, MeshBuilder& builder, const HullForm& form) {
    constexpr float Reach = 0.01f;
    const float level = element.Number("level", 1);
    const glm::vec3 centre(0, 1, 1);
    // Follows the slope of the stern in the middle plane, so that the shapes lean with it.
    const glm::vec3 up = glm::normalize((form.At(0, level + Reach) - form.At(0, level - Reach)) * centre);
    // With x to port and y up, z points aft and the shapes are not mirrored.
    const glm::vec3 side(-1, 0, 0);
    builder.Current.Transform *= glm::mat4(glm::vec4(side, 0), glm::vec4(up, 0), glm::vec4(glm::cross(side, up), 0),
                                           glm::vec4(form.At(0, level) * centre, 1));
    element.BuildChildren(builder);
}

/// A band on the sea round the hull; v runs from 0, under the hull, to 1.
void AddWaterline(const ShapeElement& element, MeshBuilder& builder, const HullForm& form) {
    constexpr int Stations = 8;
    constexpr float Lift = 0.12f;
    constexpr float Tuck = 0.8f;
    const float width = element.Number("width", 3);
    std::vector<glm::vec3> rim;
    for (int station = 0; station <= Stations; ++station) {
        const float along = Fraction(station, Stations);
        rim.push_back(form.At(along, form.WaterLevel(along)));
    }
    // Starting on the centre line carries the band round behind the stern.
    rim.insert(rim.begin(), rim.front() * glm::vec3(0, 1, 1));
    const int last = static_cast<int>(rim.size()) - 1;
    const auto cornerAt = [&](int row, int column) {
        const glm::vec3 heading = rim[std::min(row + 1, last)] - rim[std::max(row - 1, 0)];
        // Turns the heading a quarter: forward along the side gives starboard, and out from the
        // centre at the stern gives aft. The last point gets straight ahead, where the two halves
        // meet.
        const glm::vec3 outward =
            row == last ? glm::vec3(0, 0, 1) : glm::normalize(glm::vec3(heading.z, 0, -heading.x));
        const glm::vec3 place = rim[row] + outward * (column == 0 ? width : -Tuck);
        // Holding x at 0 or above keeps this half from overlapping its mirror image. Height comes
        // from Lift alone, just above the sea.
        return MeshBuilder::Corner{.Position = {std::max(place.x, 0.0f), Lift, place.z},
                                   .Uv = {Fraction(row, last), 1 - column}};
    };
    // Such changes to the pen need no undoing here, since AddBothSides restores it.
    builder.Current.Mesh = element.Text("mesh", "waterline");
    builder.Current.Shade.z = 1;
    builder.Grid(last, 1, cornerAt, [](int, int) { return Paint(); });
}

using AddFitting = void (*)(const ShapeElement&, MeshBuilder&, const HullForm&);

void AddBothSides(AddFitting add, const ShapeElement& element, MeshBuilder& builder, const HullForm& form) {
    const MeshBuilder::Pen pen = builder.Current;
    for (const float side : {1.0f, -1.0f}) {
        // Scaling x by -1 inside the pen's transform mirrors about the hull's own middle plane,
        // wherever the hull stands.
        builder.Current.Transform = glm::scale(pen.Transform, {side, 1, 1});
        add(element, builder, form);
        builder.Current = pen;
    }
}

} // namespace

void Shapes::Hull(const ShapeElement& element, MeshBuilder& builder) {
    static const std::map<std::string, AddFitting, std::less<>> fittings = {
        {"Castle", AddCastle}, {"Along", AddAlong}, {"Waterline", AddWaterline}};
    const HullForm form(element);
    AddBothSides(AddBody, element, builder, form);
    for (const ShapeElement& child : element.Children()) {
        if (const auto fitting = fittings.find(child.Name()); fitting != fittings.end()) {
            AddBothSides(fitting->second, child, builder, form);
        } else if (child.Name() == "Astern") {
            // Built once, as it stands on the centre line, so the pen is saved and restored here
            // instead.
            const MeshBuilder::Pen pen = builder.Current;
            AddAstern(child, builder, form);
            builder.Current = pen;
        } else {
            child.Fail("a hull holds only Castle, Along, Astern and Waterline");
        }
        // Must follow the building, because that is where the child's attributes are read.
        child.CheckAllRead();
    }
}
