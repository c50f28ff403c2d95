/*
 * Switches blended meshes off at low quality and remembers which, so that a later change can undo
 * exactly that.
 */
#include "assets/quality/QualityMesh.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/scene/Register.h"

REGISTER(QualityMesh);

void QualityMesh::Apply(int level) {
    // Undoing comes first, so that each level starts from the same state.
    for (const Ref<MeshRenderer>& mesh : std::exchange(leftOut, {})) {
        if (mesh) {
            mesh->SetEnabled(true);
        }
    }
    if (level >= Quality::Normal) {
        return;
    }
    for (const Ref<MeshRenderer>& mesh : GetNode()->GetAllBelow<MeshRenderer>()) {
        // Meshes that are already off are not recorded, or they would be switched on later by
        // mistake. Only the first material decides.
        if (mesh->Enabled() && !mesh->Materials.empty() && mesh->Materials.front()->Blended) {
            mesh->SetEnabled(false);
            leftOut.push_back(mesh);
        }
    }
}
