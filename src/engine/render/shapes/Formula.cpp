/*
 * Replaces the braces in a text by computed values, with a recursive descent over the arithmetic.
 * Sum calls Product and Product calls Factor, which gives * and / their precedence; Factor returns
 * to Sum for a bracket. They all eat from the front of `rest`.
 */
#include "engine/render/shapes/Formula.h"

#include "engine/core/Errors.h"
#include "engine/core/maths/Math.h"
#include "engine/core/strings/Parse.h"

#include <fmt/format.h>

std::string Formula::Expand(std::string_view text, const Variables& variables) {
    std::string expanded;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw FormatError("a brace is not closed");
        }
        // The first closing brace ends the formula, so braces cannot nest. With n = 3,
        // "a{n}b{n*1.5}" becomes "a3b4.5". Inserted text is not searched for braces again.
        const std::string_view formula = text.substr(open + 1, close - open - 1);
        const auto lone = variables.find(formula);
        expanded += text.substr(0, open);
        expanded += lone != variables.end() ? lone->second : fmt::to_string(Formula(formula, variables).Whole());
        text.remove_prefix(close + 1);
    }
    return expanded.append(text);
}

float Formula::Whole() {
    const float value = Sum();
    // Sum stops at the first thing it cannot use, as in "2)", so leftovers are an error.
    if (!rest.empty()) {
        throw FormatError(fmt::format("unexpected \"{}\" in a formula", rest));
    }
    return value;
}

float Formula::Sum() {
    float sum = Product();
    while (true) {
        if (Take('+')) {
            sum += Product();
        } else if (Take('-')) {
            // Subtracting at once groups from the left: 7-2-1 is 4.
            sum -= Product();
        } else {
            return sum;
        }
    }
}

float Formula::Product() {
    float product = Factor();
    while (true) {
        if (Take('*')) {
            product *= Factor();
        } else if (Take('/')) {
            product = SafeDivide(product, Factor());
        } else {
            return product;
        }
    }
}

float Formula::Factor() {
    if (Take('-')) {
        return -Factor();
    }
    if (Take('(')) {
        const float inner = Sum();
        if (!Take(')')) {
            throw FormatError("a bracket is not closed");
        }
        return inner;
    }
    const std::string_view word = rest.substr(0, rest.find_first_of("+-*/() "));
    rest.remove_prefix(word.size());
    const auto variable = variables.find(word);
    // A variable's text must itself be a number here, not another formula.
    return Parse<float>(variable != variables.end() ? variable->second : word);
}

bool Formula::Take(char symbol) {
    // Blanks are dropped even when the symbol does not match, so Factor finds its word at the very
    // front.
    rest = Trim(rest);
    if (!rest.starts_with(symbol)) {
        return false;
    }
    rest.remove_prefix(1);
    return true;
}
