/*
 * Keeps the folders for data and asset packs and works out which version each holds. Both versions
 * rest on a small file inside the folder, and a mismatch with the running app's version empties
 * the folder.
 */
#include "net/update/LocalFolders.h"

#include "data/GameConfig.h"
#include "engine/core/files/Files.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "engine/os/Device.h"
#include "net/update/LZMA.h"
#include "protocol/Common.h"

#include <chrono>

namespace fs = std::filesystem;

namespace {

constexpr const char* NoAssets = "2018";

} // namespace

fs::path LocalFolders::UpdatePath() {
    return Device::DataFolder() / "update" / "";
}

fs::path LocalFolders::AssetDir() {
    return Device::DataFolder() / "asset" / "";
}

int LocalFolders::DataVersion() {
    // The file holds the app's version and the data version, so "1.2:45" gives 45 under app
    // version 1.2. A missing file or one without a colon gives 0 and deletes nothing.
    const std::vector<std::string> versions = Split(Files::Read(UpdatePath() / LZMA::VersionFile).value_or(""), ':');
    if (versions.size() < 2) {
        return 0;
    }
    if (versions[0] != GameConfig::AppVersion) {
        std::error_code ignored;
        fs::remove_all(UpdatePath(), ignored);
        fs::create_directories(UpdatePath(), ignored);
        return 0;
    }
    return TryParse<int>(versions[1]).value_or(0);
}

std::string LocalFolders::AssetVersion() {
    const fs::path file = AssetDir() / LZMA::VersionFile;
    const std::optional<std::string> appVersion = Files::Read(file);
    std::error_code error;
    if (appVersion && appVersion != GameConfig::AppVersion) {
        fs::remove_all(AssetDir(), error);
        return NoAssets;
    }
    // The file's text names only the app's version; the asset version is the time at which the
    // file was written.
    const fs::file_time_type written = fs::last_write_time(file, error);
    if (!appVersion || error) {
        return NoAssets;
    }
    // The file clock may count from another epoch than Unix time, hence the conversion.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(written));
    return Common::Time2String(DateTime::FromUnixSeconds(seconds.time_since_epoch().count()));
}

void LocalFolders::MarkAssetsCurrent() {
    // Rewriting the same text still matters, because it renews the time that `AssetVersion`
    // reports.
    if (!Files::Write(AssetDir() / LZMA::VersionFile, GameConfig::AppVersion)) {
        throw std::runtime_error("the assets' version cannot be written");
    }
}
