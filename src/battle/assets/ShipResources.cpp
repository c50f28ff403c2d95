/*
 * Turns config ids and names into resource paths, and hands out models as new instances but
 * materials and sprites as shared assets. Most requests go through caches at file scope, which all
 * callers have in common. The ship and captain models can be loaded ahead in three ways: all at
 * once in the background, all in one blocking pass, or one each frame. Once started, the component
 * also empties some of the caches at a fixed interval, so that pictures and paints no longer asked
 * for do not pile up in them.
 */
#include "battle/assets/ShipResources.h"

#include "assets/BatchModeHelper.h"
#include "assets/Resources.h"
#include "battle/assets/AssetCache.h"
#include "config/CfgMgr.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "rules/Kinds.h"

REGISTER(ShipResources);

namespace {

constexpr float AutoClearPeriod = 120;

/// These ram skins repaint the plain ram. Every other one is a model of its own.
constexpr std::array RepaintedRams{0, 73, 74};

/// The level badge stands at the lower right of an emblem of `BadgeEmblemSize`, and keeps that place and its share
/// of the emblem on an emblem of another size.
const Vec3 BadgePosition(33, -40, 0);
constexpr float BadgeEmblemSize = 88;

// None of the Clear functions touches this cache, so the models stay in it.
AssetCache<Ref<Node>> loadedAssets(&Resources::Load);
AssetCache<Ref<Node>> shipSkinLights(&Resources::Load);
AssetCache<Shared<Material>> materials(&Resources::LoadMaterial);
AssetCache<Shared<Sprite>> flagSprs(&Resources::LoadSprite);
AssetCache<Shared<Sprite>> shipAndCaptainUIs(&Resources::LoadSprite);
AssetCache<Shared<Sprite>> commonUIs(&Resources::LoadSprite);

Ref<Node> InstanceOf(const Ref<Node>& source, const Ref<Node>& parent = nullptr) {
    return source ? source->Instantiate(parent) : nullptr;
}

Shared<Material> SkinMaterial(const std::string& name) {
    return materials.Get("Ships/Skins/" + name);
}

Shared<Sprite> Numbered(std::string_view prefix, int number) {
    return ShipResources::CommmonUISpr(fmt::format("{}{}", prefix, number));
}

std::vector<std::string> MissingModels() {
    std::vector<std::string> paths;
    for (const auto ships = CfgMgr::GetTable<Config::ships>(); const auto& ship : ships->records()) {
        paths.push_back(ShipResources::ShipPath(ship.id()));
    }
    for (const auto captains = CfgMgr::GetTable<Config::captains>(); const auto& captain : captains->records()) {
        paths.push_back(ShipResources::CaptainPath(captain.id()));
    }
    // A path that was tried and named nothing counts as held. It is not listed again, and
    // IsLoadCompleted can become true although that model does not exist.
    std::erase_if(paths, [](const std::string& path) { return loadedAssets.Holds(path); });
    return paths;
}

} // namespace

std::string ShipResources::ShipPath(int cfgId) {
    return fmt::format("Ships/uShip_{}", cfgId);
}

std::string ShipResources::CaptainPath(int cfgId) {
    return fmt::format("Captains/captain_{}", cfgId);
}

Ref<Node> ShipResources::ShipIns(int cfgId, const Ref<Node>& parent) {
    return InstanceOf(loadedAssets.Get(ShipPath(cfgId)), parent);
}

Ref<Node> ShipResources::CaptainIns(int cfgId, const Ref<Node>& parent) {
    return InstanceOf(loadedAssets.Get(CaptainPath(cfgId)), parent);
}

Ref<Node> ShipResources::GetHornsIns(int skinID) {
    const auto skin = CfgMgr::GetRecordById<Config::ship_skin>(skinID);
    if (skin && std::ranges::count(RepaintedRams, skinID) == 0) {
        if (const Ref<Node> ram = InstanceOf(loadedAssets.Get("Cannons/Horns_" + skin->skin_material()))) {
            return ram;
        }
    }
    // Three cases end up with the plain ram: an unknown skin, a repainted one, and a skin whose
    // own model cannot be found. The first is painted with Horns_0, the others with the material
    // of their skin. Without such a material the ram keeps its own look.
    const Ref<Node> ram = InstanceOf(loadedAssets.Get("Cannons/Horns"));
    if (const Shared<Material> paint = SkinMaterial(skin ? skin->skin_material() : "Horns_0")) {
        ram->GetBelow<Renderer>()->Materials = {paint};
    }
    return ram;
}

Ref<Node> ShipResources::GetSkinLightByID(int skinID) {
    const auto skin = CfgMgr::GetRecordById<Config::ship_skin>(skinID);
    // The ending is cut from the first underscore on, so a material Body_3_1 gives Light_3_1. npos
    // stands for an unknown skin as well as for a name without an underscore, and neither gets a
    // light.
    const std::size_t set = skin ? skin->skin_material().find('_') : std::string::npos;
    if (set == std::string::npos) {
        return nullptr;
    }
    return InstanceOf(shipSkinLights.Get("Ships/Skins/Light" + skin->skin_material().substr(set)));
}

// Every load starts at once and fills the cache when it arrives. A path counts as missing until
// then, so a second call in the meantime starts the same loads again.
void ShipResources::LoadAllShip() {
    for (const std::string& path : MissingModels()) {
        Start(LoadByPath(path));
    }
}

// Each model is in the cache when this returns, but the caller stands still until then.
void ShipResources::LoadAllShip2() {
    for (const std::string& path : MissingModels()) {
        loadedAssets.Get(path);
    }
}

Task<> ShipResources::ILoadAllShip() {
    // The list is drawn up once and kept across the waits. Get looks in the cache again, so a
    // model that has arrived in the meantime is not loaded twice.
    for (const std::string& path : MissingModels()) {
        loadedAssets.Get(path);
        co_await NextFrame();
    }
}

// The path is taken by value because it is needed after the wait, when the list in LoadAllShip is
// gone.
Task<> ShipResources::LoadByPath(std::string path) {
    const Ref<Node> model = co_await Resources::LoadAsync(path);
    loadedAssets.Put(path, model);
}

bool ShipResources::IsLoadCompleted() {
    return MissingModels().empty();
}

Shared<Material> ShipResources::GetShipBodySkin(int cfgId, int idx) {
    return SkinMaterial(fmt::format("Body_{}_{}", cfgId, idx));
}

Shared<Material> ShipResources::GetShipCannonSkin(int cfgId, int idx) {
    return SkinMaterial(fmt::format("Cannon_{}_{}", cfgId, idx));
}

Shared<Material> ShipResources::GetShipFanSkin(int cfgId, int idx) {
    return SkinMaterial(fmt::format("Fan_{}_{}", cfgId, idx));
}

Shared<Material> ShipResources::GetSkinByID(int skinID) {
    const auto skin = CfgMgr::GetRecordById<Config::ship_skin>(skinID);
    return skin ? SkinMaterial(skin->skin_material()) : nullptr;
}

Shared<Material> ShipResources::GetCoating(int id) {
    return SkinMaterial(id == BossCoating ? "Coating_pve_boss" : fmt::format("Coating_{}", id));
}

Shared<Sprite> ShipResources::CommmonUISpr(const std::string& name) {
    // These sprites are in a cache that IAutoClear empties, so a later call may have to load the
    // picture again.
    return commonUIs.Get("CommonUI/" + name);
}

Shared<Sprite> ShipResources::GetShipSubGunSprByType(int type, int batch) {
    switch (static_cast<ShipType>(type)) {
    case ShipType::Crossbow:
        return CommmonUISpr("attr4_icon");
    case ShipType::Flame:
        return CommmonUISpr("attr5_icon");
    default:
        // Only this icon depends on the batches, and every number but 1 gives the second one.
        return CommmonUISpr(batch == 1 ? "attr3_icon1" : "attr3_icon2");
    }
}

Shared<Sprite> ShipResources::GetShipAttrSpr(int index, int type, int batch) {
    switch (static_cast<ShipPart>(index)) {
    case ShipPart::Armor:
        return CommmonUISpr("attr1_icon");
    case ShipPart::Cannon:
        return CommmonUISpr("attr2_icon");
    case ShipPart::Ram:
        return CommmonUISpr("attr6_icon");
    default:
        return GetShipSubGunSprByType(type, batch);
    }
}

Shared<Sprite> ShipResources::GetShipAttrSprByIndex(int index) {
    // An index alone does not tell the kind of sub weapon, so a torpedo ship with one batch is
    // assumed, which gives attr3_icon1.
    return GetShipAttrSpr(index, static_cast<int>(ShipType::Torpedo), 1);
}

Shared<Sprite> ShipResources::GetShipAttrBgSprByQ(int q) {
    return Numbered("attr_bg", q);
}

Shared<Sprite> ShipResources::GetCaptainSkillBgSprByQ(int q) {
    return Numbered("skill_bg", q);
}

Shared<Sprite> ShipResources::GetCaptainSkillSprById(int id) {
    return Numbered("captain_skill", id);
}

Shared<Sprite> ShipResources::GetCaptainCardSprById(int id) {
    return Numbered("captain_card", id);
}

Shared<Sprite> ShipResources::GetCaptainAvatarById(int id) {
    return Numbered("captain_avatar", id);
}

Shared<Sprite> ShipResources::GetSkillDamageIconById(int id) {
    return CommmonUISpr(fmt::format("skill{}_damage_icon", id));
}

Shared<Sprite> ShipResources::GetShopShipSprById(int id) {
    return Numbered("shop_pice_ship", id);
}

Shared<Sprite> ShipResources::GetShipSkillById(int id) {
    return Numbered("ship_skill", id);
}

Shared<Sprite> ShipResources::GetYokeSkillById(int id) {
    return Numbered("yoke_skill_icon", id);
}

Shared<Sprite> ShipResources::GetShipSprById(int id) {
    // Ship and captain icons have a cache of their own, though they lie in the same folder as the
    // common ones, so the periodic clearing leaves them alone.
    return shipAndCaptainUIs.Get(fmt::format("CommonUI/ship_icon{}", id));
}

Shared<Sprite> ShipResources::GetCaptainSprById(int id) {
    return shipAndCaptainUIs.Get(fmt::format("CommonUI/captain_icon{}", id));
}

Shared<Sprite> ShipResources::GetBigShipSprById(int id) {
    // This goes past the caches of this class, so none of them holds on to the large picture.
    return Resources::LoadSprite(fmt::format("CommonUI/ship_big{}", id));
}

Shared<Sprite> ShipResources::GetShipSkin(const std::string& skin) {
    return commonUIs.Get("Skins/" + skin);
}

Shared<Sprite> ShipResources::FlagSpr(const std::string& name) {
    return flagSprs.Get("NationalFlag/" + name);
}

Shared<Sprite> ShipResources::GetAvatarBorder(const std::string& channel) {
    return commonUIs.Get("AvatarBorder/avatar_border_" + channel);
}

Shared<Sprite> ShipResources::GetChannelTitle(const std::string& channel) {
    return commonUIs.Get("ChannelSignPackage/channel_package_titlle" + channel);
}

Shared<Sprite> ShipResources::GetChannelContent(const std::string& channel) {
    return commonUIs.Get("ChannelSignPackage/channel_package_content" + channel);
}

Shared<Sprite> ShipResources::GetChannelIcon(const std::string& channel) {
    return commonUIs.Get("ChannelSignPackage/channel_icon" + channel);
}

Shared<Sprite> ShipResources::GetChannelAvatarB(const std::string& channel) {
    return commonUIs.Get("ChannelSignPackage/channel_avatar_b" + channel);
}

Shared<Sprite> ShipResources::GuildIconIns(int id) {
    return Resources::LoadSprite(fmt::format("GuildIcon/guild_icon{}", id));
}

Shared<Sprite> ShipResources::GetGuildLvSpr(int lv) {
    return Resources::LoadSprite(fmt::format("GuildIcon/clan_lv{}", lv));
}

void ShipResources::SetGuildIcon(const Ref<Image>& image, int id, int lv) {
    // All of them: after two calls in one frame, the first badge is still there.
    image->GetNode()->DestroyChildren();
    const Shared<Sprite> emblem = GuildIconIns(id);
    // An emblem that the game does not have, from a server's number, shows the plain one.
    image->SetSprite(emblem ? emblem : GuildIconIns(0));
    // The plain emblem gets no badge, and neither does a level below 1.
    if (!emblem || id < 1 || lv < 1) {
        return;
    }
    if (const Ref<Node> badge = InstanceOf(loadedAssets.Get("GuildIcon/ClanLv"), image->GetNode())) {
        // Level 1 keeps the picture that the template comes with.
        if (lv != 1) {
            badge->Get<Image>()->SetSprite(GetGuildLvSpr(lv));
        }
        const float width = image->GetRect()->Width();
        // An emblem 44 wide gives a scale of 0.5 and puts the badge at (16.5, -20, 0). A width of
        // zero would shrink the badge to nothing, so the scale is 1 then.
        const float scale = width > 0 ? width / BadgeEmblemSize : 1;
        badge->SetLocalPosition(BadgePosition * scale);
        badge->SetLocalScale(scale);
    }
}

void ShipResources::ShowEmblem(Renderer& flag, int id) {
    constexpr int EmblemPixels = 128;
    const Shared<Sprite> own = GuildIconIns(id);
    const Shared<Sprite> emblem = own ? own : GuildIconIns(0);
    // In batch mode, or if even the plain emblem is missing, the flag's material is left as it is.
    if (emblem && !BatchModeHelper::IsBatchMode()) {
        flag.OwnMaterial()->SetTexture("_OverUV2Tex", emblem->AsTexture(EmblemPixels));
    }
}

void ShipResources::ClearShipAndCaptainUis() {
    shipAndCaptainUIs.Clear();
}

// The materials and the skin lights go along with the common sprites, and the next request for one
// loads it again.
void ShipResources::ClearCommonUIs() {
    commonUIs.Clear();
    materials.Clear();
    shipSkinLights.Clear();
}

void ShipResources::ClearFlagSprs() {
    flagSprs.Clear();
}

void ShipResources::ClearAll() {
    ClearShipAndCaptainUis();
    ClearCommonUIs();
    ClearFlagSprs();
}

void ShipResources::OnCreate() {
    Ins = this;
}

void ShipResources::OnStart() {
    Start(IAutoClear());
}

void ShipResources::OnDestroy() {
    // The caches are not members, so they would otherwise keep their contents after the component
    // is gone.
    ClearAll();
}

Task<> ShipResources::IAutoClear() {
    for (;;) {
        // The wait comes first, so this loop clears nothing in its first two minutes.
        co_await Seconds(AutoClearPeriod);
        ClearCommonUIs();
    }
}
