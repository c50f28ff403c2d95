#pragma once

#include <string>
#include <string_view>

/// The Ed25519 signature that a downloaded script or patch needs before it may run.
///
/// It is an entry of the same pack, named like the script followed by `Suffix`. It covers the script's entry name
/// ("lua/menu1.lua") as well as its bytes, so a signed script cannot be passed off as another. Keys and signatures
/// are hexadecimal text.
class ScriptSignature {
public:
    static constexpr std::string_view Suffix = ".sig";

    static std::string NewPrivateKey();

    /// These two throw FormatError on a malformed key.
    static std::string PublicKeyOf(std::string_view privateKey);
    static std::string Sign(std::string_view privateKey, std::string_view entryName, std::string_view content);

    /// False also for an empty or malformed key or signature.
    static bool Verify(std::string_view publicKey, std::string_view entryName, std::string_view content,
                       std::string_view signature);
};
