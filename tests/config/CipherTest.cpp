/*
 * Checks the XXTEA cipher against a known vector, over many lengths, with keys that are too long
 * or too short, and with input that it must refuse. Decrypt answers a failure with an empty
 * result, while the calls that return the text itself throw a FormatError.
 */
#include "config/XXTEA.h"
#include "engine/core/Errors.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

constexpr std::string_view Key = "0123456789abcdef";

TEST(Cipher, MatchesAVectorComputedElsewhere) {
    const auto cipher = "\x9b\xed\x97\x06\x3c\x60\x40\x03\xb6\xd3\x0d\xe4\x15\x6e\x83\x3c\xaa\xd2\xc9\xde"s;
    EXPECT_EQ(XXTEA::Encrypt("Skarnell table", Key), cipher);
    EXPECT_EQ(XXTEA::Decrypt(cipher, Key), "Skarnell table");
    EXPECT_EQ(XXTEA::EncryptToBase64String("Skarnell table", Key), "m+2XBjxgQAO20w3kFW6DPKrSyd4=");
}

TEST(Cipher, GivesBackEveryLengthWithItsTrailingZeros) {
    for (std::size_t length = 0; length <= 230; ++length) {
        const std::string plain = std::string(length / 2, 'x') + std::string(length - length / 2, '\0');
        const std::string cipher = XXTEA::Encrypt(plain, Key);
        // The text is padded to whole words of four bytes and one more word is added, so that
        // trailing zeros can be told from padding: 14 bytes give 4 * (4 + 1) = 20. Empty text
        // stays empty.
        EXPECT_EQ(cipher.size(), length == 0 ? 0 : 4 * ((length + 3) / 4 + 1));
        EXPECT_EQ(XXTEA::Decrypt(cipher, Key), plain);
        EXPECT_EQ(XXTEA::DecryptBase64StringToString(XXTEA::EncryptToBase64String(plain, Key), Key), plain);
    }
}

TEST(Cipher, CutsOrPadsTheKey) {
    EXPECT_EQ(XXTEA::Encrypt("table", "0123456789abcdef and more"), XXTEA::Encrypt("table", Key));
    // Just the first 16 bytes of a key count, and a shorter key is filled up with zero bytes.
    EXPECT_EQ(XXTEA::Encrypt("table", "short"), XXTEA::Encrypt("table", "short\0\0\0"s));
}

TEST(Cipher, RefusesWhatIsDamagedOrForeign) {
    const std::string cipher = XXTEA::Encrypt("Skarnell table", Key);
    EXPECT_FALSE(XXTEA::Decrypt(cipher, "another key"));
    EXPECT_FALSE(XXTEA::Decrypt(cipher.substr(0, cipher.size() - 1), Key));
    EXPECT_FALSE(XXTEA::Decrypt("abc", Key));
    // Zero bytes alone pass as empty text, though the three letters above, just as short of a
    // word, are refused.
    EXPECT_EQ(XXTEA::Decrypt("\0\0"s, Key), "");
    EXPECT_THROW(XXTEA::DecryptToString("abc", Key), FormatError);
    for (const char* text : {"not base64!!", "abc", "a=bc", "===="}) {
        EXPECT_THROW(XXTEA::DecryptBase64String(text, Key), FormatError) << text;
    }
}

} // namespace
