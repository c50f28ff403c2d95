#include "engine/ui/layout/Bounds.h"

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec2 center(matrix * Vec4(Center(), 0, 1));
    const Vec2 half = Size() / 2.0F;
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {center - reach, center + reach};
}

Edges TextForm<Edges>::Read(std::string_view text) {
    if (Words(text).size() <= 2) {
        const Vec2 both = TextForm<Vec2>::Read(text);
        return {both, both};
    }
    const Vec4 sides = TextForm<Vec4>::Read(text);
    return {{sides[0], sides[3]}, {sides[2], sides[1]}};
}

Spot TextForm<Spot>::Read(std::string_view text) {
    if (text.find_first_of("0123456789") != std::string_view::npos) {
        return {TextForm<Vec2>::Read(text)};
    }
    const size_t index =
        IndexOfName(text, "BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight");
    const size_t column = index % 3;
    const size_t row = index / 3;
    return {Vec2(column, row) / 2.0F};
}
