#pragma once

#include "engine/core/Ref.h"
#include "engine/core/tasks/TaskGroup.h"
#include "engine/scene/Reflect.h"

#include <array>
#include <memory>

class Node;

/// The hooks that run every frame or step. Only the components that override one are visited for it.
enum class RepeatingHook { Step, Frame, AfterFrame };

/// A piece of behaviour on a node. Its hooks do nothing unless overridden, and a throw ends only that call.
/// A constructor does no work: templates hold components that never come to life.
class Component : public Object {
public:
    static const TypeInfo& StaticType();
    virtual const TypeInfo& Type() const;

    template <class T>
    static std::unique_ptr<Component> Make();

    /// Never null.
    Node* GetNode() const { return node; }

    /// The first component of that type, or with that interface, on the same node; null if there is none.
    template <class T, class N = Node>
    Ref<T> Get() const {
        return static_cast<N*>(node)->template Get<T>();
    }

    /// The component's own switch, whatever the state of its node.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Enabled, on a node that is active in the scene: between OnEnable and OnDisable.
    bool IsRunning() const { return running; }

    /// Runs the task at once to its first wait, and then once a frame until it ends or the node is hidden or
    /// destroyed. On a node that is not active in the scene nothing starts.
    template <class T>
    TaskHandle Start(Task<T> task, std::string_view name = {}) {
        return MayStartTask() ? tasks.Start(std::move(task), name) : TaskHandle();
    }
    bool IsTaskRunning(std::string_view name) const { return tasks.IsRunning(name); }
    void StopTask(std::string_view name) { tasks.Stop(name); }
    void StopAllTasks() { tasks.StopAll(); }

    /// Takes this component off its node when the frame ends.
    void RemoveFromNode();

    std::string Label() const override;

    /// Once, when the node is first active in the scene, even if the component is disabled.
    virtual void OnCreate() {}
    /// Every time that it begins to run.
    virtual void OnEnable() {}
    /// Once, before its first OnStep or OnFrame, and after whoever made it has had the chance to set it up.
    virtual void OnStart() {}
    /// Every Time::StepLength of scaled time.
    virtual void OnStep() {}
    virtual void OnFrame() {}
    /// After every OnFrame, task and tween, and before drawing.
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    /// Only if it was created. Refs to it still hold.
    virtual void OnDestroy() {}

    // For the engine's own components. These two also reach components that are not created yet, and must neither
    // throw nor change the tree.

    /// The components, order or own active flags of the node or of its children have changed.
    virtual void OnNodeChanged() {}
    /// The node has been instantiated or given another parent; OnCreate and OnEnable are still to come.
    virtual void OnParentChanged() {}

private:
    friend class Node;
    friend class Hooks;

    static constexpr int NotListed = -1;

    bool MayStartTask() const;
    void Call(void (Component::*hook)(), std::string_view name);

    /// Brings the hooks in line with the node's and the component's flags.
    void Refresh();
    void Retire();

    Node* node = nullptr;
    TaskGroup tasks{this};
    std::array<bool, 3> overrides{};
    std::array<int, 3> hookSlots{NotListed, NotListed, NotListed};
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool retired = false;
};

template <class T>
std::unique_ptr<Component> Component::Make() {
    // A hook that T inherits unchanged still has the type of a member of Component.
    using Inherited = void (Component::*)();
    std::unique_ptr<Component> component(new T);
    component->overrides = {!requires {requires std::same_as<decltype(&T::OnStep), Inherited>;
}
, !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; },
    !requires { requires std::same_as<decltype(&T::OnAfterFrame), Inherited>; },
}
;
return component;
}
