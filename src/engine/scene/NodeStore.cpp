/*
 * Keeps the list of top nodes and the queues of nodes and components that wait for their end.
 * DestroyLater and RemoveLater only add to the queues, and DestroyDue works them off in rounds.
 * DestroyDue and DestroyScene both pass nodes to DestroyNow.
 */
#include "engine/scene/NodeStore.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Cloner.h"

namespace {

struct Doomed {
    Ref<Node> node;
    float time;
};

std::vector<Doomed> doomedNodes;
std::vector<Ref<Component>> doomedComponents;

// Takes entries off the queue before anything is destroyed, so hooks can queue more meanwhile.
// Entries whose node is already gone are dropped.
std::vector<Ref<Node>> TakeDueNodes() {
    std::vector<Ref<Node>> due;
    std::erase_if(doomedNodes, [&](const Doomed& doomed) {
        if (doomed.node && doomed.time <= Time::Now()) {
            due.push_back(doomed.node);
        }
        return !doomed.node || doomed.time <= Time::Now();
    });
    return due;
}

} // namespace

std::vector<Node*>& NodeStore::TopNodes() {
    static auto* const topNodes = new std::vector<Node*>;
    return *topNodes;
}

NodeStore::OwnedTemplate NodeStore::CreateTemplate() {
    OwnedTemplate root(new Node);
    root->dormant = true;
    return root;
}

void NodeStore::SpawnChildrenOf(const Node& original) {
    const OwnedTemplate copy(Cloner::Clone(original));
    std::vector<Component*> affected;
    // The children are taken out of the copy first, or they would be deleted with it when this
    // function returns.
    for (Node* child : std::exchange(copy->children, {})) {
        child->LinkUnder(nullptr);
        child->SpreadActivity(true, affected);
    }
    Node::Notify(affected);
}

void NodeStore::DestroyLater(Node& node, float seconds) {
    doomedNodes.push_back({&node, Time::Now() + seconds});
}

void NodeStore::RemoveLater(Component& component) {
    doomedComponents.emplace_back(&component);
}

void NodeStore::DestroyDue() {
    // Hooks may ask for more, so rounds go on until nothing is due. A delay of 0 asked for by a
    // hook is served in this same call; one of 2 seconds stays queued.
    for (auto due = TakeDueNodes(); !due.empty() || !doomedComponents.empty(); due = TakeDueNodes()) {
        DestroyNow(due);
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) {
                component->GetNode()->DeleteComponent(*component);
            }
        }
    }
}

void NodeStore::DestroyScene(bool sparingKeptAlive) {
    std::vector<Ref<Node>> going;
    // The list is read afresh each time, as hooks may have made new top nodes.
    do {
        going.clear();
        for (Node* node : TopNodes()) {
            if (!node->keptAlive || !sparingKeptAlive) {
                going.emplace_back(node);
            }
        }
        DestroyNow(going);
    } while (!going.empty());
}

// All hooks run before anything is deleted, so that nodes which go together can still reach one another.
void NodeStore::DestroyNow(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes) {
        node->doomed = true;
        node->RetireComponents();
    }
    for (const Ref<Node>& node : nodes) {
        // Null if the node went with a tree deleted earlier in this loop.
        if (Node* going = node.Get()) {
            going->RetireComponents();
            going->Unlink();
            going->DeleteTree();
        }
    }
}
