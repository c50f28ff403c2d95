/*
 * Links nodes into a tree and finds them by name. A node without a parent has the top nodes of
 * NodeStore as its siblings, so linking and ordering work alike at both levels. SetParent checks
 * the move and tells the components, while LinkUnder and Unlink do the bare relinking.
 */
#include "engine/scene/Node.h"

#include "engine/scene/NodeStore.h"

#include <algorithm>
#include <stdexcept>

Ref<Node> Node::Root() {
    return parent != nullptr ? parent->Root() : this;
}

void Node::SetParent(const Ref<Node>& value) {
    // Both checks come before the first change, so a throw leaves the tree as it was.
    if (value && value->IsWithin(this)) {
        throw std::logic_error(Path() + " cannot be put below itself");
    }
    if (IsTemplate()) {
        throw std::logic_error(Path() + " is a template, and must be instantiated first");
    }
    if (value != parent) {
        Unlink();
        LinkUnder(value.Get());
        Tell(&Component::OnParentChanged);
        UpdateActivity();
    }
}

void Node::SetParentKeepingPose(const Ref<Node>& value) {
    // Read before the move, since all three depend on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    SetParent(value);
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 above = value ? value->WorldScale() : Vec3(1);
    // A world scale of 6 below a parent of 2 becomes a local 3.
    SetLocalScale({SafeDivide(scale.x, above.x), SafeDivide(scale.y, above.y), SafeDivide(scale.z, above.z)});
}

bool Node::IsWithin(const Ref<const Node>& ancestorOrSelf) const {
    return ancestorOrSelf == this || (parent != nullptr && parent->IsWithin(ancestorOrSelf));
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    if (std::erase(siblings, this) > 0) {
        // The index counts places among the others, as the node was taken out first. In A B C,
        // moving A to 2, or to 9, gives B C A.
        siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
        NoteChanged();
    }
}

Ref<Node> Node::Find(std::string_view path) const {
    const auto slash = path.find('/');
    // For "a/b/c" this finds "a", which then looks for "b/c". Another child named "a" is not tried
    // if that fails.
    Node* child = FindChild(path.substr(0, slash));
    return child != nullptr && slash != std::string_view::npos ? child->Find(path.substr(slash + 1)) : child;
}

Ref<Node> Node::FindDeep(std::string_view wanted) const {
    Ref<Node> found = FindChild(wanted);
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
        found = (*child)->FindDeep(wanted);
    }
    return found;
}

Node* Node::FindChild(std::string_view wanted) const {
    if (const auto named = std::ranges::find(children, wanted, &Node::name); named != children.end()) {
        return *named;
    }
    // Children without a name are looked through, as if their own children stood here; a direct
    // child of that name goes first.
    for (const Node* child : children) {
        if (Node* found = child->name.empty() ? child->FindChild(wanted) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

std::vector<Node*>& Node::Siblings() const {
    return parent != nullptr ? parent->children : NodeStore::TopNodes();
}

void Node::LinkUnder(Node* newParent) {
    // Set first, because Siblings goes by it. The node must have been unlinked from its old list
    // before.
    parent = newParent;
    dormant = false;
    Siblings().push_back(this);
    NoteMoved();
    NoteChanged();
}

void Node::Unlink() {
    std::erase(Siblings(), this);
    NoteChanged();
    // Cleared last, since Siblings still needs the old parent.
    parent = nullptr;
}
