/*
 * Changes scenes in two steps. Load and LoadHeld read the template at once and keep it as the one
 * pending request; SwitchIfAsked later takes the old scene down, spawns the new one and raises the
 * signals around that.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/files/Content.h"
#include "engine/scene/NodeStore.h"
#include "engine/scene/Templates.h"

#include <fmt/format.h>

namespace {

struct Request {
    std::string name;
    Ref<Node> root;
    bool held = false;
};

std::string current;
Request next;
bool leaving = false;

void Ask(std::string_view name, bool held) {
    if (const Ref<Node> root = Templates::LoadScene(name)) {
        // Replaces the whole request, including its hold. A scene that failed to load leaves the
        // earlier request in place.
        next = {std::string(name), root, held};
    }
}

void TakeDown(bool sparingKeptAlive) {
    leaving = true;
    NodeStore::DestroyScene(sparingKeptAlive);
    leaving = false;
}

void VisitActive(std::span<Node* const> nodes, const std::function<void(Node&)>& visit) {
    // Parents come before their children, and an inactive node hides all below it. The visitor
    // must not add or remove nodes, as the live lists are being walked.
    for (Node* node : nodes) {
        if (node->Active()) {
            visit(*node);
            VisitActive(node->RawChildren(), visit);
        }
    }
}

} // namespace

void Scenes::Load(std::string_view name) {
    Ask(name, false);
}

void Scenes::LoadHeld(std::string_view name) {
    Ask(name, true);
}

void Scenes::Release() {
    next.held = false;
}

bool Scenes::Exists(std::string_view name) {
    return Content::Exists(fmt::format("scenes/{}.xml", name));
}

const std::string& Scenes::Current() {
    return current;
}

bool Scenes::IsLeaving() {
    return leaving;
}

Ref<Node> Scenes::Find(std::string_view path) {
    const auto slash = path.find('/');
    Ref<Node> found;
    VisitActive(NodeStore::TopNodes(), [&](Node& node) {
        if (!found && node.Name() == path.substr(0, slash)) {
            const Ref<Node> match = slash != std::string_view::npos ? node.Find(path.substr(slash + 1)) : &node;
            // If "b" is missing or inactive below this "a", found stays null and the next "a" gets
            // its turn.
            found = match && match->ActiveInScene() ? match : nullptr;
        }
    });
    return found;
}

std::vector<Ref<Node>> Scenes::TopNodes() {
    return {NodeStore::TopNodes().begin(), NodeStore::TopNodes().end()};
}

void Scenes::Clear() {
    TakeDown(false);
    // Done after the teardown, so that a request made by a destroy hook is dropped too.
    next = {};
    current.clear();
    Templates::UnloadAll();
}

void Scenes::SwitchIfAsked() {
    if (!next.root || next.held) {
        return;
    }
    // Emptied before any hook runs, so a Load made during the switch stays for the next call.
    const Request request = std::exchange(next, {});
    TakeDown(true);
    const std::string previous = std::exchange(current, request.name);
    Changed.Raise(previous, current);
    NodeStore::SpawnChildrenOf(*request.root);
    Loaded.Raise(current);
}
