#pragma once

#include <map>
#include <string>
#include <string_view>

/// What has been loaded, by path. A path that named nothing is remembered as empty and not asked for again; a template
/// that has since been destroyed is.
template <class Asset>
class AssetCache {
public:
    using Loader = Asset (*)(std::string_view path);

    explicit AssetCache(Loader load) : load(load) {}

    Asset Get(const std::string& path) {
        if (!Holds(path)) {
            Put(path, load(path));
        }
        return assets.at(path).asset;
    }

    /// Whether the path has been asked for, and what it gave is still there.
    bool Holds(const std::string& path) const {
        const auto found = assets.find(path);
        return found != assets.end() && !found->second.Unloaded();
    }

    void Put(const std::string& path, Asset asset) {
        const bool found = static_cast<bool>(asset);
        assets.insert_or_assign(path, Entry{std::move(asset), found});
    }

    void Clear() { assets.clear(); }

private:
    struct Entry {
        Asset asset;
        bool found = false;

        bool Unloaded() const { return found && !asset; }
    };

    Loader load;
    std::map<std::string, Entry> assets;
};
