#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Server {

/// The packs in the server's data folder, and the key that signs their scripts. The update server reads them afresh
/// for every question, so a pack can be added while it runs.
class PackShelf {
public:
    explicit PackShelf(std::filesystem::path dataFolder, std::filesystem::path builtInBundles = {})
        : folder(std::move(dataFolder)), bundles(std::move(builtInBundles)) {}

    /// An app version as the update commands carry it.
    static std::string WithoutDots(std::string_view appVersion);

    /// The pack that follows a data version, if there is one.
    std::optional<std::string> DataPackAfter(std::string_view appVersion, int dataVersion) const;

    /// The asset pack, unless the client fetched its own after this one was made. `fetchedAt` is "yyyyMMddHHmmss".
    /// Without a pack of its own, the built-in bundles make one, made when their newest file was.
    std::optional<std::string> AssetPackSince(std::string_view fetchedAt) const;

    /// Packs a folder as the next data version of an app version (with its dots), which it returns.
    int AddDataPack(const std::filesystem::path& source, const std::string& appVersion) const;
    void SetAssetPack(const std::filesystem::path& source) const;

    /// What a client needs to trust this server's scripts. The first call makes the key pair.
    std::string PublicKey() const;

private:
    std::string PrivateKey() const;
    std::filesystem::path DataPackFile(std::string_view appVersion, int dataVersion) const;

    std::optional<std::string> BuiltInAssetPackSince(std::string_view fetchedAt) const;

    std::filesystem::path folder;
    std::filesystem::path bundles;
};

} // namespace Server
