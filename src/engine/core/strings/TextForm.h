#pragma once

#include "engine/core/ForEach.h"
#include "engine/core/maths/Color.h"
#include "engine/core/maths/Math.h"
#include "engine/core/strings/Parse.h"

#include <span>
#include <string>
#include <vector>

/// How a type is written in content files. Specialise it with `static T Read(std::string_view)`, which throws
/// FormatError, and the type can be an XML attribute and a reflected field.
template <class T>
struct TextForm;

template <class T>
concept HasTextForm = requires(std::string_view text) { TextForm<T>::Read(text); };

template <class Number>
    requires std::is_arithmetic_v<Number>
struct TextForm<Number> {
    static Number Read(std::string_view text) { return Parse<Number>(text); }
};

template <>
struct TextForm<bool> {
    static bool Read(std::string_view text);
};

template <>
struct TextForm<std::string> {
    static std::string Read(std::string_view text) { return std::string(text); }
};

/// Fills the numbers from blank-separated text. A single number stands for all of them.
void ReadComponents(std::string_view text, std::span<float> numbers);

template <glm::length_t Length>
struct TextForm<glm::vec<Length, float>> {
    static glm::vec<Length, float> Read(std::string_view text) {
        glm::vec<Length, float> vector(0);
        ReadComponents(text, std::span(&vector.x, Length));
        return vector;
    }
};

/// "#rrggbb", "#rrggbbaa" or a colour of the theme, and then optionally an opacity: "panel 0.5".
template <>
struct TextForm<Color> {
    static Color Read(std::string_view text);
};

/// The items are separated by commas.
template <HasTextForm Item>
struct TextForm<std::vector<Item>> {
    static std::vector<Item> Read(std::string_view text) {
        std::vector<Item> items;
        if (!Trim(text).empty()) {
            for (const std::string& piece : Split(text, ',')) {
                items.push_back(TextForm<Item>::Read(Trim(piece)));
            }
        }
        return items;
    }
};

/// The position of a name in a comma-separated list, whatever its case and its dashes.
std::size_t IndexOfName(std::string_view name, std::string_view names);

#define REFLECT_ENUM_VALUE(name) Enum::name,

/// Lets content name the values of an enumeration: REFLECT_ENUM(Align, Left, Center, Right). At file scope.
#define REFLECT_ENUM(Type, ...)                                                                                        \
    template <>                                                                                                        \
    struct TextForm<Type> {                                                                                            \
        static Type Read(std::string_view text) {                                                                      \
            using Enum = Type;                                                                                         \
            constexpr Enum Values[] = {FOR_EACH(REFLECT_ENUM_VALUE, __VA_ARGS__)};                                     \
            return Values[IndexOfName(text, #__VA_ARGS__)];                                                            \
        }                                                                                                              \
    }
