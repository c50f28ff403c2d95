#pragma once

#include <map>
#include <string>
#include <string_view>

/// The arithmetic between braces in a model file: numbers, variables, + - * / and brackets.
class Formula {
public:
    using Variables = std::map<std::string, std::string, std::less<>>;

    /// Replaces each "{...}": a lone variable by its text, anything else by its value. Throws FormatError.
    static std::string Expand(std::string_view text, const Variables& variables);

private:
    Formula(std::string_view text, const Variables& variables) : rest(text), variables(variables) {}

    float Whole();
    float Sum();
    float Product();
    float Factor();
    bool Take(char symbol);

    std::string_view rest;
    const Variables& variables;
};
