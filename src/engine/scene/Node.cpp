/*
 * Builds, copies, switches on and off, and takes down the nodes of the scene's tree, with the
 * components they own. A new or copied node is linked first and only then has its activity worked
 * out, since that depends on the parent. A change of activity first sets flags down the tree and
 * then refreshes the components affected. Destroy only queues a node with NodeStore; the deletion
 * itself is done by RetireComponents, DeleteComponent and DeleteTree.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/NodeStore.h"
#include "engine/scene/TypeInfo.h"

#include <algorithm>

Ref<Node> Node::Create(std::string_view name, const Ref<Node>& parent) {
    auto* node = new Node;
    node->name = name;
    node->layer = parent ? parent->layer : Layer();
    node->LinkUnder(parent.Get());
    node->UpdateActivity();
    return node;
}

Ref<Node> Node::Instantiate(const Ref<Node>& newParent) const {
    Node* copy = Cloner::Clone(*this);
    copy->LinkUnder(newParent.Get());
    copy->Tell(&Component::OnParentChanged);
    copy->UpdateActivity();
    return copy;
}

Ref<Node> Node::Instantiate(const Vec3& position, const Quat& rotation) const {
    Node* copy = Cloner::Clone(*this);
    // The pose is set before the copy becomes active, so hooks that run on activation already see
    // it. As a top node, its local pose is its world pose.
    copy->SetLocalPosition(position);
    copy->SetLocalRotation(rotation);
    copy->LinkUnder(nullptr);
    copy->UpdateActivity();
    return copy;
}

void Node::Destroy() {
    if (IsTemplate()) {
        Log::Error("the template {} cannot be destroyed", Path());
    } else if (!std::exchange(doomed, true)) {
        NodeStore::DestroyLater(*this, 0);
    }
}

void Node::DestroyAfter(float seconds) {
    NodeStore::DestroyLater(*this, seconds);
}

void Node::DestroyChildren() {
    for (Node* child : children) {
        child->Destroy();
    }
}

void Node::KeepAlive() {
    SetParentKeepingPose(nullptr);
    keptAlive = true;
}

bool Node::IsTemplate() const {
    // Only the top node's flag decides, so a node moved under a template becomes part of it.
    return parent != nullptr ? parent->IsTemplate() : dormant;
}

void Node::SetLayer(Layer value) {
    layer = value;
    for (Node* child : children) {
        child->SetLayer(value);
    }
}

std::string Node::Path() const {
    const std::string above = parent != nullptr ? parent->Path() : "";
    // Nameless nodes add no slash: "Menu", "", "Play" gives "Menu/Play".
    return above.empty() || name.empty() ? above + name : above + "/" + name;
}

void Node::SetActive(bool value) {
    if (active != value) {
        active = value;
        // OnNodeChanged runs while activeInScene still has its old value; UpdateActivity changes
        // that afterwards.
        NoteChanged();
        UpdateActivity();
    }
}

void Node::UpdateActivity() {
    std::vector<Component*> affected;
    // A top node has no parent to ask, so it counts as under an active one unless it is dormant,
    // which keeps templates inactive.
    SpreadActivity(parent != nullptr ? parent->activeInScene : !dormant, affected);
    Notify(affected);
}

void Node::SpreadActivity(bool parentIsActive, std::vector<Component*>& affected) {
    // What lies below depends on this node only through activeInScene, so if that stays the same
    // the whole branch can be skipped. A child switched off by its own flag is thus untouched when
    // its parent goes off.
    if (activeInScene == (active && parentIsActive)) {
        return;
    }
    activeInScene = !activeInScene;
    for (const auto& component : components) {
        affected.push_back(component.get());
    }
    for (Node* child : children) {
        child->SpreadActivity(activeInScene, affected);
    }
}

void Node::Notify(const std::vector<Component*>& affected) {
    for (Component* component : affected) {
        if (!component->node->activeInScene) {
            component->StopAllTasks();
        }
        component->Refresh();
    }
}

Ref<Component> Node::Add(const TypeInfo& type) {
    if (type.Create == nullptr) {
        throw FormatError(fmt::format("{} is abstract", type.Name));
    }
    return Attach(type.Create());
}

Ref<Component> Node::Get(const TypeInfo& type) const {
    const auto found = std::ranges::find_if(components, [&](const auto& held) { return held->Type().IsA(type); });
    return found != components.end() ? found->get() : nullptr;
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    // Requirements are attached first and may bring their own. A component of a derived type also
    // meets one, because Get tests with IsA.
    for (const TypeInfo* required : component->Type().Requirements) {
        if (!Get(*required)) {
            Add(*required);
        }
    }
    Component* attached = AttachAsIs(std::move(component));
    attached->Refresh();
    return attached;
}

Component* Node::AttachAsIs(std::unique_ptr<Component> component) {
    component->node = this;
    // The pointer stays good when the vector grows, since only the owning unique_ptr moves.
    Component* attached = components.emplace_back(std::move(component)).get();
    NoteChanged();
    return attached;
}

void Node::NoteChanged() const {
    Tell(&Component::OnNodeChanged);
    if (parent != nullptr) {
        parent->Tell(&Component::OnNodeChanged);
    }
}

void Node::Tell(void (Component::*hook)()) const {
    // The list is walked directly, so a hook called this way must not add components to this node
    // or remove them.
    for (const auto& component : components) {
        (component.get()->*hook)();
    }
}

std::vector<Component*> Node::ComponentsOfTree() const {
    std::vector<Component*> all;
    std::vector<const Node*> waiting{this};
    while (!waiting.empty()) {
        const Node* node = waiting.back();
        waiting.pop_back();
        for (const auto& component : node->components) {
            all.push_back(component.get());
        }
        // Children are pushed in reverse so that the first is popped first. If A holds B and C,
        // and B holds D, the order is A, B, D, C.
        waiting.insert(waiting.end(), node->children.rbegin(), node->children.rend());
    }
    return all;
}

void Node::RetireComponents() {
    // A destroy hook may add components below this node, and those must not be deleted while they run.
    for (bool retiredAny = true; retiredAny;) {
        // The loop ends only after a pass that met no unretired component, so one added by a hook
        // in this pass is caught by the next.
        retiredAny = false;
        for (Component* component : ComponentsOfTree()) {
            retiredAny = retiredAny || !component->retired;
            component->Retire();
        }
    }
}

void Node::DeleteComponent(Component& component) {
    component.Retire();
    component.EndLife();
    // Searched for only after the hooks above, which may have shifted the list. The component must
    // belong to this node.
    const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Holding it here delays its destructor until the list no longer contains it and the others
    // have been told.
    const std::unique_ptr<Component> last = std::move(*slot);
    components.erase(slot);
    NoteChanged();
}

void Node::DeleteTree() {
    EndLife();
    for (const auto& component : components) {
        component->EndLife();
    }
    // The children go before this node's components are freed by the delete below. Nothing may
    // touch the node after that.
    for (Node* child : std::exchange(children, {})) {
        child->DeleteTree();
    }
    delete this;
}
