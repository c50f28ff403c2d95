#pragma once

#include <map>
#include <string>
#include <string_view>

/// What has been loaded, by path. What is missing, or has since been unloaded, is asked for again.
template <class Asset>
class AssetCache {
public:
    using Loader = Asset (*)(std::string_view path);

    explicit AssetCache(Loader load) : load(load) {}

    Asset Get(const std::string& path) {
        if (!Holds(path)) {
            Put(path, load(path));
        }
        return assets.at(path);
    }

    bool Holds(const std::string& path) const {
        const auto found = assets.find(path);
        return found != assets.end() && found->second;
    }

    void Put(const std::string& path, Asset asset) { assets.insert_or_assign(path, std::move(asset)); }
    void Clear() { assets.clear(); }

private:
    Loader load;
    std::map<std::string, Asset> assets;
};
