/*
 * Decodes URL text in one pass from left to right, so bytes that it has decoded are not decoded
 * again.
 */
#include "engine/core/strings/UrlText.h"

#include <charconv>

std::string UrlDecode(std::string_view text) {
    constexpr int Hexadecimal = 16;
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at) {
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned char byte = 0;
        // Both digits must be used up: in "%4G" the conversion stops after the 4, so the "%"
        // stays.
        if (text[at] == '%' && digits.size() == 2 &&
            std::from_chars(digits.begin(), digits.end(), byte, Hexadecimal).ptr == digits.end()) {
            decoded += static_cast<char>(byte);
            // Skips the digits; the loop itself steps past the "%".
            at += digits.size();
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}
