/*
 * Builds packs from folders, signs the scripts in data packs, and hands out the pack that a client
 * lacks. Data packs are numbered files for each app version and are handed out one step at a time,
 * while the asset pack is a single one chosen by date. Asset packs are cached with a stamp of
 * their source files, so the methods that write need not touch the cache: the next read sees a
 * different stamp and loads again.
 */
#include "server/update/PackShelf.h"

#include "engine/core/Errors.h"
#include "engine/core/files/Files.h"
#include "engine/core/strings/Strings.h"
#include "protocol/Common.h"
#include "protocol/Pack.h"
#include "protocol/ScriptSignature.h"

#include <fmt/format.h>

namespace Server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view AssetPackFile = "packs/assets.pack";
constexpr std::string_view AssetDateFile = "packs/assets.date";
constexpr std::string_view PrivateKeyFile = "script.key";
constexpr std::string_view VersionEntry = "ver";

void Store(const fs::path& file, std::string_view bytes, Files::Access access = Files::Access::Everyone) {
    if (!Files::Write(file, bytes, access)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

/// The folder's files by name, without those that the pack builder adds itself.
std::vector<Pack::File> FilesUnder(const fs::path& source) {
    std::vector<Pack::File> files;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const std::string name = entry.path().lexically_relative(source).generic_string();
        // AddDataPack adds its own version entry and signatures, so copies in the folder would
        // appear twice. Only a version file at the top is skipped; one in a subfolder has a longer
        // name and stays.
        if (!entry.is_regular_file() || name == VersionEntry || name.ends_with(ScriptSignature::Suffix)) {
            continue;
        }
        auto content = Files::Read(entry.path());
        if (!content) {
            throw std::runtime_error("Cannot read " + entry.path().string());
        }
        files.push_back({name, std::move(*content)});
    }
    // A directory is walked in no fixed order, so sorting gives the same folder the same order of
    // files.
    std::ranges::sort(files, {}, &Pack::File::Name);
    return files;
}

/// Scripts have a folder of their own, and the hot-fix patch lies at the top.
bool IsCode(std::string_view name) {
    // So "lua/a.lua" and "patch.lua" count as code, and "image/a.png" does not.
    return name.starts_with("lua/") || !Contains(name, "/");
}

} // namespace

std::string PackShelf::WithoutDots(std::string_view appVersion) {
    return ReplaceAll(appVersion, ".", "");
}

std::optional<std::string> PackShelf::DataPackAfter(std::string_view appVersion, int dataVersion) const {
    // Adding 1 to the largest int would overflow.
    if (dataVersion == std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    // A client at version 4 gets pack 5 even if 6 exists, and asks again from there.
    return Files::Read(DataPackFile(appVersion, dataVersion + 1));
}

std::optional<std::string> PackShelf::AssetPackSince(std::string_view fetchedAt) const {
    // A stored asset pack takes precedence over the one made from the bundles.
    const MadePack& pack = Files::Exists(folder / AssetPackFile) ? OwnAssetPack() : BuiltInAssetPack();
    // The dates have a fixed width, so they compare as texts. Within one second nobody can tell which came first.
    if (!pack.Bytes || (pack.MadeAt && fetchedAt > *pack.MadeAt)) {
        // A fetch in the very second of `MadeAt` does not end here, so that client gets the pack
        // once more.
        return std::nullopt;
    }
    return pack.Bytes;
}

PackShelf::Stamp PackShelf::StampOf(const std::vector<fs::path>& paths) {
    Stamp stamp;
    for (const fs::path& path : paths) {
        std::error_code missing;
        // The overloads with an error code do not throw when a file is missing. It then counts
        // with size 0, so its coming or going changes the stamp too.
        const auto size = fs::is_regular_file(path, missing) ? fs::file_size(path, missing) : 0;
        stamp.emplace_back(path.string(), size, fs::last_write_time(path, missing));
    }
    return stamp;
}

const PackShelf::MadePack& PackShelf::OwnAssetPack() const {
    // Stamped before the files are read: if one changes in between, the next call sees another
    // stamp and reads again.
    Stamp sources = StampOf({folder / AssetPackFile, folder / AssetDateFile});
    if (sources != ownAssets.Sources || !ownAssets.Bytes) {
        // A pack without its date goes to everyone.
        ownAssets = {.Sources = std::move(sources),
                     .Bytes = Files::Read(folder / AssetPackFile),
                     .MadeAt = Files::Read(folder / AssetDateFile)};
    }
    return ownAssets;
}

const PackShelf::MadePack& PackShelf::BuiltInAssetPack() const {
    std::vector<fs::path> paths;
    if (!bundles.empty() && fs::is_directory(bundles)) {
        for (const auto& entry : fs::recursive_directory_iterator(bundles)) {
            paths.push_back(entry.path());
        }
    }
    Stamp sources = StampOf(paths);
    // An empty stamp looks the same as a cache not yet filled, so nothing is reused then; with no
    // files there is little to make.
    if (sources != builtInAssets.Sources || builtInAssets.Sources.empty()) {
        builtInAssets = MakeBuiltInAssetPack(bundles);
        // Set after the assignment above, which replaces the whole cache entry, its stamp
        // included.
        builtInAssets.Sources = std::move(sources);
    }
    return builtInAssets;
}

PackShelf::MadePack PackShelf::MakeBuiltInAssetPack(const fs::path& bundles) {
    if (bundles.empty() || !fs::is_directory(bundles)) {
        return {};
    }
    std::vector<Pack::File> packed;
    auto newest = fs::file_time_type::min();
    // Each folder directly under `bundles` becomes a pack within the pack, so "ui/a.png" ends up
    // as "a.png" inside "bundles/ui". Loose files at the top are left out.
    for (const auto& entry : fs::directory_iterator(bundles)) {
        if (!entry.is_directory()) {
            continue;
        }
        for (const auto& file : fs::recursive_directory_iterator(entry.path())) {
            newest = std::max(newest, file.last_write_time());
        }
        packed.push_back({"bundles/" + entry.path().filename().string(), Pack::Build(FilesUnder(entry.path()))});
    }
    if (packed.empty()) {
        return {};
    }
    // The date is that of the newest source and not of the packing, so a restart does not make
    // clients fetch unchanged assets again.
    const auto madeAt = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(newest));
    std::ranges::sort(packed, {}, &Pack::File::Name);
    return {.Bytes = Pack::Build(packed), .MadeAt = Common::Time2String(DateTime::FromUnixSeconds(madeAt))};
}

int PackShelf::AddDataPack(const fs::path& source, const std::string& appVersion) const {
    // Takes the first free number, so with 1 and 2 present the new pack is 3. DataPackAfter goes
    // up by one each time and would stop at a gap.
    int version = 1;
    while (Files::Exists(DataPackFile(appVersion, version))) {
        ++version;
    }
    const std::string key = PrivateKey();
    std::vector<Pack::File> files;
    for (const auto& file : FilesUnder(source)) {
        files.push_back(file);
        if (IsCode(file.Name)) {
            // The name is signed along with the content, and the signature follows its script in
            // the pack.
            const std::string signature = ScriptSignature::Sign(key, file.Name, file.Content);
            files.push_back({file.Name + std::string(ScriptSignature::Suffix), signature});
        }
    }
    // Last, so that a client that is stopped while it unpacks asks for the same pack again.
    files.push_back({std::string(VersionEntry), fmt::format("{}:{}", appVersion, version)});
    Store(DataPackFile(appVersion, version), Pack::Build(files));
    return version;
}

void PackShelf::SetAssetPack(const fs::path& source) const {
    Store(folder / AssetPackFile, Pack::Build(FilesUnder(source)));
    // The client's date is that of a file, so this one is the machine's too, even under a virtual clock.
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    Store(folder / AssetDateFile, Common::Time2String(DateTime::FromUnixSeconds(now)));
}

std::string PackShelf::PublicKey() const {
    // May write the key file, since PrivateKey makes a key when there is none.
    return ScriptSignature::PublicKeyOf(PrivateKey());
}

std::string PackShelf::PrivateKey() const {
    if (const auto key = Files::Read(folder / PrivateKeyFile)) {
        // Trimmed, so that a line break at the end of the file does not become part of the key.
        return std::string(Trim(*key));
    }
    const std::string key = ScriptSignature::NewPrivateKey();
    // Stored before it is returned: if writing fails, this throws and nothing is signed with a key
    // that would be lost.
    Store(folder / PrivateKeyFile, key, Files::Access::OwnerOnly);
    return key;
}

fs::path PackShelf::DataPackFile(std::string_view appVersion, int dataVersion) const {
    // Version "1.2.0" with number 3 gives "data-120/3.pack" under "packs". If `Files::Inside`
    // yields no path, the callers get an exception and not a file name.
    const auto file =
        Files::Inside(folder / "packs", fmt::format("data-{}/{}.pack", WithoutDots(appVersion), dataVersion));
    if (!file) {
        throw FormatError("Not an app version");
    }
    return *file;
}

} // namespace Server
