#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Server {

/// The packs in the server's data folder, and the key that signs their scripts. A pack can be added while the server
/// runs: data packs are read afresh for every question, and the asset pack is made or read once, and again only when
/// its files change, since the game's update links may ask for it at any rate.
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

    /// Each file's name, size and time, by which a pack made of them is known to be still theirs.
    using Stamp = std::vector<std::tuple<std::string, std::uintmax_t, std::filesystem::file_time_type>>;
    struct MadePack {
        Stamp Sources;
        std::optional<std::string> Bytes;
        /// "yyyyMMddHHmmss"; a client that fetched its pack later is not sent it.
        std::optional<std::string> MadeAt;
    };

    static Stamp StampOf(const std::vector<std::filesystem::path>& paths);
    const MadePack& OwnAssetPack() const;
    const MadePack& BuiltInAssetPack() const;
    static MadePack MakeBuiltInAssetPack(const std::filesystem::path& bundles);

    std::filesystem::path folder;
    std::filesystem::path bundles;
    mutable MadePack ownAssets;
    mutable MadePack builtInAssets;
};

} // namespace Server
