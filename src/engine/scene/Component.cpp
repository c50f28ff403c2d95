/*
 * Moves a component through its life by comparing flags. Refresh weighs created, enabled, retired
 * and the node's activity, and calls the hooks that close the gap; SetEnabled and Retire change a
 * flag and then rely on it. Hooks run through Call, which contains what they throw.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/NodeStore.h"
#include "engine/scene/Register.h"

const TypeInfo& Component::StaticType() {
    // Built on the first call, so that code running during static initialisation can ask for it
    // too.
    static const TypeInfo* const type = [] {
        TypeBuilder<Component> builder("Component", nullptr);
        builder.Property<&Component::Enabled, &Component::SetEnabled>("Enabled");
        return builder.Finish();
    }();
    return *type;
}

const TypeInfo& Component::Type() const {
    return StaticType();
}

void Component::SetEnabled(bool value) {
    if (enabled != value) {
        enabled = value;
        Refresh();
    }
}

void Component::RemoveFromNode() {
    NodeStore::RemoveLater(*this);
}

std::string Component::Label() const {
    return fmt::format("{} on {}", Object::Label(), node->Path());
}

bool Component::MayStartTask() const {
    if (!node->ActiveInScene()) {
        Log::Warning("{} starts no task while it is hidden", Label());
    }
    return node->ActiveInScene() && !retired;
}

void Component::Call(void (Component::*hook)(), std::string_view name) {
    Contain(this, name, [&] { (this->*hook)(); });
}

// Any hook may flip the flags again and so re-enter; hence each step reads them afresh.
void Component::Refresh() {
    if (!created && !retired && node->ActiveInScene()) {
        // Set before the hook, so that a Refresh from inside OnCreate does not call it again.
        created = true;
        Call(&Component::OnCreate, "OnCreate");
    }
    const bool shouldRun = created && enabled && !retired && node->ActiveInScene();
    if (shouldRun && !running) {
        running = true;
        Hooks::Enter(*this);
        Call(&Component::OnEnable, "OnEnable");
    } else if (!shouldRun && running) {
        running = false;
        Hooks::Leave(*this);
        Call(&Component::OnDisable, "OnDisable");
    }
}

void Component::Retire() {
    if (retired) {
        return;
    }
    // Set first, so that Refresh runs OnDisable ahead of OnDestroy, never creates the component
    // now, and MayStartTask refuses tasks that those hooks try to start.
    retired = true;
    tasks.StopAll();
    Refresh();
    if (created) {
        Call(&Component::OnDestroy, "OnDestroy");
    }
}
