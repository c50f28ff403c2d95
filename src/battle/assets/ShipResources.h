#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

#include <string>

class Image;
class Material;
class Renderer;
class Sprite;

/// The models, materials and pictures of ships, captains, skins and clans, for the battle and the menus alike.
/// What does not exist gives null. The caches last for the process; the component, which the application's root
/// carries, empties those of the pictures from time to time.
class ShipResources : public Component {
public:
    static inline Ref<ShipResources> Ins;

    // Models. These give new instances.

    static std::string ShipPath(int cfgId);
    static std::string CaptainPath(int cfgId);
    static Ref<Node> ShipIns(int cfgId, const Ref<Node>& parent = nullptr);
    static Ref<Node> CaptainIns(int cfgId, const Ref<Node>& parent = nullptr);
    static Ref<Node> GetHornsIns(int skinID);
    static Ref<Node> GetSkinLightByID(int skinID);

    /// Loading every ship and captain ahead: in the background, at once, or one a frame.
    void LoadAllShip();
    static void LoadAllShip2();
    static Task<> ILoadAllShip();
    static Task<> LoadByPath(std::string path);
    static bool IsLoadCompleted();

    // Materials

    static Shared<Material> GetShipBodySkin(int cfgId, int idx);
    static Shared<Material> GetShipCannonSkin(int cfgId, int idx);
    static Shared<Material> GetShipFanSkin(int cfgId, int idx);
    static Shared<Material> GetSkinByID(int skinID);
    static Shared<Material> GetCoating(int id);

    /// The coating of a chapter's strongest enemy.
    static constexpr int BossCoating = -1;

    // Pictures

    static Shared<Sprite> CommmonUISpr(const std::string& name);
    static Shared<Sprite> GetShipSubGunSprByType(int type, int batch);
    /// The index is a `ShipPart`.
    static Shared<Sprite> GetShipAttrSpr(int index, int type, int batch);
    static Shared<Sprite> GetShipAttrSprByIndex(int index);
    static Shared<Sprite> GetShipAttrBgSprByQ(int q);
    static Shared<Sprite> GetCaptainSkillBgSprByQ(int q);
    static Shared<Sprite> GetCaptainSkillSprById(int id);
    static Shared<Sprite> GetCaptainCardSprById(int id);
    static Shared<Sprite> GetCaptainAvatarById(int id);
    static Shared<Sprite> GetSkillDamageIconById(int id);
    static Shared<Sprite> GetShopShipSprById(int id);
    static Shared<Sprite> GetShipSkillById(int id);
    static Shared<Sprite> GetYokeSkillById(int id);

    static Shared<Sprite> GetShipSprById(int id);
    static Shared<Sprite> GetCaptainSprById(int id);
    static Shared<Sprite> GetBigShipSprById(int id);
    static Shared<Sprite> GetShipSkin(const std::string& skin);
    static Shared<Sprite> FlagSpr(const std::string& name);

    static Shared<Sprite> GetAvatarBorder(const std::string& channel);
    static Shared<Sprite> GetChannelTitle(const std::string& channel);
    static Shared<Sprite> GetChannelContent(const std::string& channel);
    static Shared<Sprite> GetChannelIcon(const std::string& channel);
    static Shared<Sprite> GetChannelAvatarB(const std::string& channel);

    static Shared<Sprite> GuildIconIns(int id);
    static Shared<Sprite> GetGuildLvSpr(int lv);
    /// Shows a clan's emblem, with the badge of its level as the image's child.
    static void SetGuildIcon(const Ref<Image>& image, int id, int lv);

    /// Sews a clan's emblem onto a flag, or the plain one if there is no such emblem.
    static void ShowEmblem(Renderer& flag, int id);

    // Emptying the caches. The models stay.

    static void ClearShipAndCaptainUis();
    static void ClearCommonUIs();
    static void ClearFlagSprs();
    static void ClearAll();

private:
    REFLECT(ShipResources, Component);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Task<> IAutoClear();
};
