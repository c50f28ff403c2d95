#pragma once

#include "engine/core/maths/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A place in the scene's tree: a name, a pose, children, and the components that give it behaviour.
/// The engine owns every node; everyone else holds a Ref.
class Node final : public Object {
public:
    /// A new active node, at the top of the scene unless it is given a parent.
    static Ref<Node> Create(std::string_view name = {}, const Ref<Node>& parent = nullptr);

    /// A copy of this node or template with all that is below it, under the same name. Reflected fields are copied,
    /// and references into the tree then point into the copy. OnCreate and OnEnable have run when it returns.
    Ref<Node> Instantiate(const Ref<Node>& parent = nullptr) const;
    Ref<Node> Instantiate(const Vec3& position, const Quat& rotation) const;

    /// Instantiates, and gives the copy's component of that type.
    template <class T>
    Ref<T> Instantiate(const Ref<Node>& parent = nullptr) const {
        return Instantiate(parent)->Get<T>();
    }

    /// The node stays usable, and counts as a child, until the frame ends.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    bool IsDoomed() const { return doomed; }

    /// Moves the node to the top of the scene and spares it when scenes are switched.
    void KeepAlive();

    /// Part of a loaded template, which never runs and only serves to be instantiated.
    bool IsTemplate() const;

    const std::string& Name() const { return name; }
    void SetName(std::string_view value) { name = value; }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string_view value) { tag = value; }
    Layer GetLayer() const { return layer; }
    /// Also sets the layer of everything below.
    void SetLayer(Layer value);

    /// The names from the top of the scene down to here.
    std::string Path() const;
    std::string Label() const override { return Path(); }

    // Activity

    /// The node's own flag.
    bool Active() const { return active; }
    /// It and all of its ancestors are active.
    bool ActiveInScene() const { return activeInScene; }
    void SetActive(bool value);

    // The tree

    Ref<Node> Parent() const { return parent; }
    Ref<Node> Root();
    /// Makes it the last child, or with null a top node. Its local pose stays.
    void SetParent(const Ref<Node>& value);
    void SetParentKeepingPose(const Ref<Node>& value);
    bool IsWithin(const Ref<const Node>& ancestorOrSelf) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Node> Child(int index) const { return children.at(index); }
    /// A snapshot, so the tree may change while it is walked.
    std::vector<Ref<Node>> Children() const { return {children.begin(), children.end()}; }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    void MoveToBack() { SetSiblingIndex(0); }

    /// A child by name, or a deeper node by "a/b/c"; null if there is none. Inactive nodes are found too.
    /// Nodes without a name exist only for layout, and are seen through.
    Ref<Node> Find(std::string_view path) const;
    /// The first node of that name at any depth.
    Ref<Node> FindDeep(std::string_view wanted) const;
    template <class T>
    Ref<T> Find(std::string_view path) const {
        const Ref<Node> found = Find(path);
        return found ? found->Get<T>() : nullptr;
    }

    // Components. T may also be an interface that a component implements.

    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(Attach(Component::Make<T>()));
    }
    Ref<Component> Add(const TypeInfo& type);

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return {found, *component};
            }
        }
        return nullptr;
    }
    Ref<Component> Get(const TypeInfo& type) const;

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }

    /// On this node or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetAbove() const {
        const Ref<T> found = Get<T>();
        return found || parent == nullptr ? found : parent->GetAbove<T>();
    }

    /// The first on this node or below it, inactive nodes included.
    template <class T>
    Ref<T> GetBelow() const {
        Ref<T> found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            found = (*child)->GetBelow<T>();
        }
        return found;
    }

    /// All on this node and below it, inactive nodes included, in tree order.
    template <class T>
    std::vector<Ref<T>> GetAllBelow() const {
        std::vector<Ref<T>> all;
        for (Component* component : ComponentsOfTree()) {
            if (T* found = dynamic_cast<T*>(component)) {
                all.emplace_back(found, *component);
            }
        }
        return all;
    }

    // The pose, relative to the parent

    const Vec3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vec3& value);
    const Quat& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quat& value);
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalScale(const Vec3& value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    // The pose in the world

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(const Vec3& value);
    Quat Rotation() const;
    void SetRotation(const Quat& value);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    float Yaw() const { return Euler().y; }
    /// The product of the local scales from the top down.
    Vec3 WorldScale() const;

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }

    void Move(const Vec3& worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns about an axis of the world, or of the node itself.
    void Turn(const Vec3& worldAxis, float degrees);
    void TurnLocally(const Vec3& eulerDegrees);
    void LookAt(const Vec3& point, const Vec3& up = Axis::Up);

    Vec3 ToWorld(const Vec3& localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(const Vec3& worldPoint) const;
    const Mat4& WorldMatrix() const;

    // For the engine's own systems

    /// Differs from the last reading whenever the world pose may have changed.
    std::uint32_t PoseVersion() const;

    /// Valid only until the tree changes.
    Node* RawParent() const { return parent; }
    std::span<Node* const> RawChildren() const { return children; }
    std::span<const std::unique_ptr<Component>> RawComponents() const { return components; }
    std::vector<Component*> ComponentsOfTree() const;

private:
    friend class NodeStore;
    friend class Cloner;

    Node() = default;

    Component* Attach(std::unique_ptr<Component> component);
    Component* AttachAsIs(std::unique_ptr<Component> component);
    std::vector<Node*>& Siblings() const;
    void LinkUnder(Node* newParent);
    void Unlink();
    Node* FindChild(std::string_view wanted) const;

    /// Sets the flags of the whole tree before any hook runs, so that each hook sees the final state.
    void UpdateActivity();
    void SpreadActivity(bool parentIsActive, std::vector<Component*>& affected);
    static void Notify(const std::vector<Component*>& affected);

    void RetireComponents();
    void DeleteComponent(Component& component);
    void DeleteTree();
    void NoteMoved();
    /// Tells the components of this node and of its parent.
    void NoteChanged() const;
    void Tell(void (Component::*hook)()) const;

    std::string name;
    std::string tag;
    Layer layer;
    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable std::uint32_t poseVersion = 0;
    mutable bool moved = true;

    bool active = true;
    bool activeInScene = false;
    bool dormant = false;
    bool keptAlive = false;
    bool doomed = false;
};
