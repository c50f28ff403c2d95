/*
 * Works on the meshes below a ship's node by the name of their first material. `OnEnable` borrows
 * materials from the model under `Follw`, and `UpdateShipSkin`, a separate action, refills the
 * lists of the node's `ShipSkin`.
 */
#include "ui/startup/trials/JustForTest.h"

#include "battle/ship/ShipSkin.h"
#include "engine/core/Log.h"
#include "engine/core/strings/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Register.h"

REGISTER(JustForTest);

namespace {

/// Empty without a material.
std::string MaterialNameOf(const Renderer& renderer) {
    return !renderer.Materials.empty() && renderer.Materials.front() ? renderer.Materials.front()->Name : "";
}

} // namespace

void JustForTest::OnEnable() {
    const auto own = GetNode()->GetAllBelow<MeshRenderer>();
    const auto references = Follw->GetAllBelow<MeshRenderer>();
    // Meshes are paired by their place in the two lists, so both models need the same order.
    // Surplus meshes on either side are left alone.
    for (std::size_t index = 0; index < std::min(own.size(), references.size()); ++index) {
        const std::string material = MaterialNameOf(*own[index]);
        if (material.empty() || material.starts_with("Default")) {
            own[index]->Materials = references[index]->Materials;
            Log::Info("{}  材质{}", own[index]->GetNode()->Name(), MaterialNameOf(*own[index]));
        }
    }
}

void JustForTest::UpdateShipSkin() {
    // An empty name would match meshes without a material, so the lists stay untouched unless both
    // names are given.
    if (BodyMaterialName.empty() || FanMaterialName.empty()) {
        SetEnabled(false);
        return;
    }
    ShipSkin& skin = *Get<ShipSkin>();
    skin.CannonRenders.clear();
    skin.BodyRenders.clear();
    skin.FanRenders.clear();
    for (const Ref<MeshRenderer>& mesh : GetNode()->GetAllBelow<MeshRenderer>()) {
        const std::string material = MaterialNameOf(*mesh);
        // The order of the tests matters: a mesh with several materials or an instanced one is
        // logged and enters no list, even if its name would fit a later test.
        if (mesh->Materials.size() > 1) {
            Log::Info("{}  材质数量：{}  未处理", mesh->GetNode()->Name(), mesh->Materials.size());
        } else if (Contains(material, "(Instance)")) {
            Log::Info("{}   材质错误  ", mesh->GetNode()->Name());
        } else if (material.starts_with("Turret")) {
            skin.CannonRenders.emplace_back(mesh);
        } else if (material == BodyMaterialName) {
            skin.BodyRenders.emplace_back(mesh);
        } else if (material == FanMaterialName) {
            skin.FanRenders.emplace_back(mesh);
        }
    }
}
