/*
 * Keeps the shared list of enabled renderers, in the order in which they were enabled, and sees to
 * it that each has a material to draw with.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"
#include "engine/scene/Register.h"

REGISTER(Renderer);

namespace {

std::vector<Renderer*> runningRenderers;

} // namespace

const std::vector<Renderer*>& Renderer::AllRunning() {
    return runningRenderers;
}

Shared<Material> Renderer::OwnMaterial() {
    // Makes sure there is a first material even when this is called before creation; a list that
    // is already filled is left alone.
    Renderer::OnCreate();
    // A second call returns the same copy, but a material put in front since then is cloned anew.
    if (Materials.front() != ownMaterial) {
        ownMaterial = Materials.front()->Clone();
        Materials.front() = ownMaterial;
    }
    return ownMaterial;
}

void Renderer::OnCreate() {
    if (Materials.empty()) {
        Materials = {Material::Get(usualMaterial)};
    }
}

void Renderer::OnEnable() {
    runningRenderers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(runningRenderers, this);
}
