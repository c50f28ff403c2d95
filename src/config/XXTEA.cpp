/*
 * Encrypts text to bytes and back, optionally with Base64 around the bytes. Encrypting packs the
 * text into 32-bit words, appends its byte length as one more word and mixes them all in place.
 * Decrypting undoes the mixing, then uses the length word both to drop the padding and to notice a
 * wrong key or damaged input. No state is kept between calls.
 */
#include "config/XXTEA.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <openssl/evp.h>
#include <vector>

static_assert(std::endian::native == std::endian::little, "bytes are copied straight into little-endian words");

namespace {

using Word = std::uint32_t;
using Words = std::vector<Word>;
using KeyWords = std::array<Word, 4>;

constexpr Word delta = 0x9E3779B9;
constexpr std::string_view DefaultKey = "skarnell-tables!";

KeyWords FixKey(std::string_view text) {
    KeyWords key{};
    // The copy stops at 16 bytes or at the end of the text, so whatever a short key does not fill
    // stays zero.
    text.copy(reinterpret_cast<char*>(key.data()), sizeof key);
    return key;
}

Words ToUInt32Array(std::string_view bytes) {
    Words words((bytes.size() + sizeof(Word) - 1) / sizeof(Word));
    bytes.copy(reinterpret_cast<char*>(words.data()), bytes.size());
    return words;
}

std::string ToByteArray(const Words& words, std::size_t length) {
    return {reinterpret_cast<const char*>(words.data()), length};
}

Word MX(Word sum, Word y, Word z, std::size_t position, const Word* key) {
    // Both parts are 0 to 3, so the index stays inside the four key words. In round 1 the sum
    // gives 2, so positions 0, 1, 2, 3 use key words 2, 3, 0, 1.
    const Word keyWord = key[(position & 3) ^ ((sum >> 2) & 3)];
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (keyWord ^ z));
}

Word RoundsFor(std::size_t count) {
    // Short inputs get more rounds: 2 words take 32, and from 53 words on it is 6. The count must
    // not be 0.
    return static_cast<Word>(6 + 52 / count);
}

void EncryptWords(Word* words, std::size_t count, const Word* key) {
    const std::size_t last = count - 1;
    Word z = words[last];
    for (Word round = 1; round <= RoundsFor(count); ++round) {
        const Word sum = round * delta;
        for (std::size_t position = 0; position < last; ++position) {
            words[position] += MX(sum, words[position + 1], z, position, key);
            z = words[position];
        }
        words[last] += MX(sum, words[0], z, last, key);
        z = words[last];
    }
}

// Runs the rounds and positions of EncryptWords backwards. Each word is then restored with the
// same neighbours that changed it: the left one not yet restored, the right one already restored,
// with the ends wrapping round.
void DecryptWords(Word* words, std::size_t count, const Word* key) {
    const std::size_t last = count - 1;
    Word y = words[0];
    for (Word round = RoundsFor(count); round >= 1; --round) {
        const Word sum = round * delta;
        for (std::size_t position = last; position > 0; --position) {
            words[position] -= MX(sum, y, words[position - 1], position, key);
            y = words[position];
        }
        words[0] -= MX(sum, y, words[last], 0, key);
        y = words[0];
    }
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string ToBase64(std::string bytes) {
    // One more for the terminator that is written after the text.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string text) {
    const std::size_t fill = text.size() - std::min(text.find('='), text.size());
    const bool wellFilled = fill <= 2 && text.ends_with(std::string(fill, '='));
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size()));
    if (length < 0 || !wellFilled) {
        throw FormatError("the text is not Base64");
    }
    // OpenSSL counts each '=' as a decoded zero byte, so these are cut off: "QQ==" decodes to 3
    // bytes, of which 1 is kept.
    bytes.resize(length - fill);
    return bytes;
}

} // namespace

std::string XXTEA::TableKey() {
    const char* setting = std::getenv("SKARNELL_TABLE_KEY");
    return setting && *setting ? setting : std::string(DefaultKey);
}

std::string XXTEA::Encrypt(std::string_view plain, std::string_view key) {
    if (plain.empty()) {
        return {};
    }
    Words words = ToUInt32Array(plain);
    words.push_back(static_cast<Word>(plain.size()));
    EncryptWords(words.data(), words.size(), FixKey(key).data());
    return ToByteArray(words, words.size() * sizeof(Word));
}

std::optional<std::string> XXTEA::Decrypt(std::string_view cipher, std::string_view key) {
    if (cipher.empty()) {
        return std::string();
    }
    Words words = ToUInt32Array(cipher);
    // Encrypt makes at least two words. A lone word has no neighbour to mix with and goes straight
    // to the length check.
    if (words.size() > 1) {
        DecryptWords(words.data(), words.size(), FixKey(key).data());
    }
    const std::size_t room = (words.size() - 1) * sizeof(Word);
    const std::size_t length = words.back();
    // Padding adds at most 3 bytes, so a 12-byte cipher has room for 8 and only lengths 5 to 8
    // pass.
    if (length > room || length + sizeof(Word) <= room) {
        return std::nullopt;
    }
    return ToByteArray(words, length);
}

std::string XXTEA::DecryptToString(std::string_view cipher, std::string_view key) {
    auto plain = Decrypt(cipher, key);
    if (!plain) {
        throw FormatError("the bytes do not decrypt");
    }
    return std::move(*plain);
}

std::string XXTEA::EncryptToBase64String(std::string_view plain, std::string_view key) {
    return ToBase64(Encrypt(plain, key));
}

std::optional<std::string> XXTEA::DecryptBase64String(std::string_view text, std::string_view key) {
    return Decrypt(FromBase64(std::string(text)), key);
}

std::string XXTEA::DecryptBase64StringToString(std::string_view text, std::string_view key) {
    return DecryptToString(FromBase64(std::string(text)), key);
}
