#pragma once

#include <filesystem>
#include <string>

/// The two folders that the update server's packs fill, below the data folder, and the versions that they hold.
/// A folder that another version of the app has filled is emptied as soon as its version is read.
class LocalFolders {
public:
    /// Scripts and the hot-fix patch.
    static std::filesystem::path UpdatePath();

    /// Asset bundles.
    static std::filesystem::path AssetDir();

    /// 0 until a data pack has been applied.
    static int DataVersion();

    /// When the last asset pack was applied, as 14 digits in UTC; "2018" before the first.
    static std::string AssetVersion();

    /// Notes that an asset pack is in place. Throws if that cannot be written.
    static void MarkAssetsCurrent();
};
