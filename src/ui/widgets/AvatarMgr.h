#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Image;
class Sprite;

/// Shows a player's picture in an image, and its border in the sibling "Border". Pictures are downloaded once and
/// then come from a cache on disk.
class AvatarMgr : public Component {
public:
    /// `avatar` is a player's `region`: optionally a border's name and "::", then a web address. Anything else, and a
    /// picture that cannot be had, shows the default one. The last reference given to an icon wins.
    static void AddAvatarMgr(std::string_view avatar, const Ref<Node>& icon);
    void Init(std::string_view avatar);

    bool IsLoading() const { return NeedWait; }
    static std::string CacheName(std::string_view address);

private:
    REFLECT(AvatarMgr, Component, Optional(AvatarIcon));

    void OnEnable() override;

    void ShowBorder(std::string_view name) const;
    Task<> IGetAvatar(std::string avatar);

    Ref<Image> AvatarIcon;
    std::string AvatarStr;
    /// The picture has not arrived yet, so loading starts, or starts again, when the node is shown.
    bool NeedWait = false;
};
