#include "engine/render/Environment.h"

#include "engine/render/Material.h"
#include "engine/scene/Register.h"

REGISTER(Environment);

namespace {

std::vector<Environment*> runningEnvironments;

} // namespace

Environment& Environment::Current() {
    static Environment& plain = *new Environment;
    return runningEnvironments.empty() ? plain : *runningEnvironments.back();
}

void Environment::OnEnable() {
    runningEnvironments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(runningEnvironments, this);
}
