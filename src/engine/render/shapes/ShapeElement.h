#pragma once

#include "engine/core/strings/Xml.h"
#include "engine/render/shapes/Formula.h"
#include "engine/render/shapes/MeshBuilder.h"

#include <set>

class ModelReader;

/// One element of a model file, with the variables that hold where it stands. Failures name its line.
class ShapeElement {
public:
    ShapeElement(const XmlElement& xml, Formula::Variables variables, ModelReader& reader);

    const std::string& Name() const { return xml->Tag; }
    ShapeElement With(const std::string& variable, float value) const;

    bool Has(std::string_view name) const { return xml->Find(name) != nullptr; }
    std::string Text(std::string_view name, std::string_view fallback) const;
    bool Flag(std::string_view name, bool fallback) const;
    float Number(std::string_view name, float fallback) const;
    /// A whole number of at least 1.
    int Count(std::string_view name, int fallback) const;
    /// Separated by blanks or commas.
    std::vector<float> Numbers(std::string_view name, std::vector<float> fallback) const;
    /// One number stands for all three; with two, z is the fallback's.
    Vec3 Vector(std::string_view name, Vec3 fallback) const;
    template <int Length>
    std::vector<glm::vec<Length, float>> Points(std::string_view name, std::size_t fewest) const;

    Paint Color(std::string_view name, const Paint& fallback) const;
    std::vector<Paint> Colors(std::string_view name, const Paint& fallback) const;
    /// The paint of a grid's cells, from `bands` (by row), `stripes` (by column) or `checks`.
    MeshBuilder::PaintAt Pattern(const Paint& fallback) const;

    std::vector<ShapeElement> Children() const;
    void BuildChildren(MeshBuilder& builder) const;

    /// Fails on an attribute that nothing has asked for, so that a misspelt one is not ignored.
    void CheckAllRead() const;
    [[noreturn]] void Fail(std::string_view problem) const { xml->Fail(problem); }

private:
    template <class Read>
    auto Convert(std::string_view name, Read read) const;

    const XmlElement* xml;
    Formula::Variables variables;
    ModelReader* reader;
    mutable std::set<const std::string*> asked;
};

template <int Length>
std::vector<glm::vec<Length, float>> ShapeElement::Points(std::string_view name, std::size_t fewest) const {
    const std::vector<float> numbers = Numbers(name, {});
    if (numbers.size() % Length != 0 || numbers.size() / Length < fewest) {
        Fail(std::string(name) + ": too few points, or one is incomplete");
    }
    std::vector<glm::vec<Length, float>> points(numbers.size() / Length);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        points[i / Length][static_cast<int>(i % Length)] = numbers[i];
    }
    return points;
}
