/*
 * Makes Ed25519 keys, signs pack entries and checks their signatures with OpenSSL, taking and
 * returning hexadecimal text. Sign and Verify build the signed message with the same helper, so a
 * change to its layout invalidates the signatures already made. Making keys and signing throw on
 * failure, while Verify answers false.
 */
#include "protocol/ScriptSignature.h"

#include "engine/core/Errors.h"
#include "engine/core/strings/Strings.h"

#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <vector>

namespace {

using KeyBytes = std::array<unsigned char, 32>;
using SignatureBytes = std::array<unsigned char, 64>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Two digits for each byte, with a leading zero (10 becomes "0a"), because FromHex insists on the
// exact length.
template <class Bytes>
std::string ToHex(const Bytes& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// Ignores white space around the text, then wants exactly two digits for each byte of `Bytes`: 64
// for a key, 128 for a signature.
template <class Bytes>
std::optional<Bytes> FromHex(std::string_view text) {
    text = Trim(text);
    Bytes bytes{};
    if (text.size() != 2 * bytes.size()) {
        return std::nullopt;
    }
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = text.data() + 2 * i;
        // Both characters must be consumed. For "1g" the parser succeeds after the "1", and only
        // the end pointer tells.
        if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2) {
            return std::nullopt;
        }
    }
    return bytes;
}

// OpenSSL's calls report success as 1 and failure as 0 or a negative number, so callers compare
// with 1 rather than test for non-zero.
void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("the signing library failed");
    }
}

Key ReadPrivateKey(std::string_view text) {
    const auto bytes = FromHex<KeyBytes>(text);
    if (!bytes) {
        throw FormatError("a signing key is 64 hexadecimal digits");
    }
    return {EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, bytes->data(), bytes->size()), &EVP_PKEY_free};
}

// The name, a zero byte, then the content. Without the zero, "ab" with "c" and "a" with "bc" would
// give the same message; this relies on names that hold no zero byte themselves.
std::vector<unsigned char> SignedBytes(std::string_view entryName, std::string_view content) {
    std::vector<unsigned char> bytes(entryName.begin(), entryName.end());
    bytes.push_back(0);
    bytes.insert(bytes.end(), content.begin(), content.end());
    return bytes;
}

} // namespace

std::string ScriptSignature::NewPrivateKey() {
    KeyBytes bytes{};
    // An Ed25519 private key is any 32 random bytes, so nothing has to be checked or adjusted.
    Require(RAND_priv_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1);
    return ToHex(bytes);
}

std::string ScriptSignature::PublicKeyOf(std::string_view privateKey) {
    KeyBytes bytes{};
    size_t size = bytes.size();
    Require(EVP_PKEY_get_raw_public_key(ReadPrivateKey(privateKey).get(), bytes.data(), &size) == 1);
    return ToHex(bytes);
}

std::string ScriptSignature::Sign(std::string_view privateKey, std::string_view entryName, std::string_view content) {
    const Key key = ReadPrivateKey(privateKey);
    const Context context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    const auto message = SignedBytes(entryName, content);
    SignatureBytes signature{};
    size_t size = signature.size();
    // No digest is named because Ed25519 does its own hashing. For the same reason the message
    // goes in with a single call, not piece by piece.
    Require(EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1);
    Require(EVP_DigestSign(context.get(), signature.data(), &size, message.data(), message.size()) == 1);
    return ToHex(signature);
}

bool ScriptSignature::Verify(std::string_view publicKey, std::string_view entryName, std::string_view content,
                             std::string_view signature) {
    const auto keyBytes = FromHex<KeyBytes>(publicKey);
    const auto claimed = FromHex<SignatureBytes>(signature);
    if (!keyBytes || !claimed) {
        return false;
    }
    const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, keyBytes->data(), keyBytes->size()),
                  &EVP_PKEY_free);
    const Context context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    const auto message = SignedBytes(entryName, content);
    // The order matters: the key must exist before it is used, and the context must be set up
    // before it verifies. Comparing with 1 also turns a negative error result into false.
    return key && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), claimed->data(), claimed->size(), message.data(), message.size()) == 1;
}
