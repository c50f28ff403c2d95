#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of the table files: Corrected Block TEA over little-endian words, the last of which holds the length.
/// Bytes and UTF-8 texts are both passed as strings. An empty input stays empty. Safe on any thread.
class XXTEA {
public:
    /// The key that client, server and packer share: SKARNELL_TABLE_KEY if it is set, else a default.
    static std::string TableKey();

    /// A key is cut or zero-padded to 16 bytes.
    static std::string Encrypt(std::string_view plain, std::string_view key = TableKey());

    /// Gives nothing if the length word does not fit: the input is damaged, or was made with another key.
    static std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key = TableKey());

    /// As Decrypt, but throws where that gives nothing.
    static std::string DecryptToString(std::string_view cipher, std::string_view key = TableKey());

    // The same over Base64. Text that is not Base64 throws.
    static std::string EncryptToBase64String(std::string_view plain, std::string_view key = TableKey());
    static std::optional<std::string> DecryptBase64String(std::string_view text, std::string_view key = TableKey());
    static std::string DecryptBase64StringToString(std::string_view text, std::string_view key = TableKey());
};
