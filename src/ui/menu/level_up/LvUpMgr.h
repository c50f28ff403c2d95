#pragma once

#include "engine/core/Shared.h"
#include "ui/menu/level_up/Celebration.h"

#include <vector>

class Image;
class LanguageLabel;
class Sprite;

/// Celebrates a new arena: the old emblem turns into the new one, above the ships and captains that it opens.
class LvUpMgr : public Celebration {
public:
    // For the template's clip.
    void ChangeIcon();
    void PlaySound2();

private:
    REFLECT(LvUpMgr, Celebration,
            Fields(Icon, ArenaName, ShipItem, CaptainItem, ShipBgSprs, CaptainBgSprs, ItemPanel, UnlockMode3Tips),
            Actions(ChangeIcon, PlaySound2));

    void OnCreate() override;
    void ShowArena(int arena);
    void AddItem(const Ref<Node>& original, const std::vector<Shared<Sprite>>& backgrounds, int quality,
                 const Shared<Sprite>& picture, std::string_view name);

    Ref<Image> Icon;
    Ref<LanguageLabel> ArenaName;
    Ref<Node> ShipItem;
    Ref<Node> CaptainItem;

    /// By quality, counted from 1.
    std::vector<Shared<Sprite>> ShipBgSprs;
    std::vector<Shared<Sprite>> CaptainBgSprs;
    Ref<Node> ItemPanel;
    Ref<Node> UnlockMode3Tips;
};
