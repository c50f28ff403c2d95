#pragma once

#include "assets/Bundle.h"
#include "engine/scene/Node.h"

class Image;

/// Loads the bundles that the asset packs bring, above all the one with a holiday's sprites.
class Asset : public Component {
public:
    static inline Ref<Asset> Ins;

    /// Where the bundles lie. The application root hands it down.
    static inline std::filesystem::path Folder;

    /// Loads a bundle and gives one of its templates. Null also if the bundle is loaded already.
    Ref<Node> Load(const std::string& block, const std::string& pn);
    void Unload(const std::string& block);

    /// Null if no holiday bundle is installed, or it lacks the sprite.
    Shared<Sprite> GetHolidaySprB(const std::string& name);

    /// Without such a sprite the image keeps its own, or with `needHide` is hidden.
    void SafeChangeHolidaySpr(const Ref<Image>& image, const std::string& nameSpr, bool needHide);
    /// The same, and the image takes the sprite's size; without such a sprite it keeps its own and its size.
    void ChangeHolidaySprAndSize(const Ref<Image>& image, const std::string& nameSpr);

private:
    REFLECT(Asset, Component, Actions(Load, Unload));

    void OnCreate() override;

    /// Null if it cannot be loaded.
    Bundle* Open(const std::string& block);

    std::map<std::string, std::unique_ptr<Bundle>> bundles;
    /// Also the names that were not found.
    std::map<std::string, Shared<Sprite>> HolidaySprs;
};
