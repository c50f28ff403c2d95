/*
 * Queues components that enter for the first time until StartPending calls their OnStart, and
 * lists them under the repeating hooks that they override, which Run then calls. A component
 * remembers its slot in each list, so Leave can clear it without a search. The holes are closed at
 * the next Run, before its walk begins.
 */
#include "engine/scene/Hooks.h"

namespace {

struct HookList {
    void (Component::*hook)();
    std::string_view name;
    /// One that leaves is replaced by null, since the list may be being walked.
    std::vector<Component*> members{};
    bool hasGaps = false;
};

// The position here is the index behind RepeatingHook, overrides and hookSlots, so they must
// change together.
std::array<HookList, 3> lists{{
    {&Component::OnStep, "OnStep"},
    {&Component::OnFrame, "OnFrame"},
    {&Component::OnAfterFrame, "OnAfterFrame"},
}};

std::vector<Ref<Component>> awaitingStart;

} // namespace

void Hooks::Enter(Component& component) {
    if (component.started) {
        List(component);
    } else {
        awaitingStart.emplace_back(&component);
    }
}

void Hooks::Leave(Component& component) {
    for (std::size_t hook = 0; hook < lists.size(); ++hook) {
        const int slot = std::exchange(component.hookSlots[hook], Component::NotListed);
        if (slot != Component::NotListed) {
            lists[hook].members[slot] = nullptr;
            lists[hook].hasGaps = true;
        }
    }
}

void Hooks::StartPending() {
    while (!awaitingStart.empty()) {
        // Taking the batch out lets an OnStart queue further components, which the next turn of
        // the outer loop starts.
        for (const Ref<Component>& component : std::exchange(awaitingStart, {})) {
            if (component && component->running && !component->started) {
                component->started = true;
                // Listed before the call, so that if OnStart makes the component leave, Leave
                // finds its slots to clear.
                List(*component);
                component->Call(&Component::OnStart, "OnStart");
            }
        }
    }
}

void Hooks::Run(RepeatingHook hook) {
    const auto index = static_cast<std::size_t>(hook);
    CloseGaps(index);
    HookList& list = lists[index];
    // The count is fixed, so components that join during the walk wait for the next run. Indices
    // stay good when the list grows.
    for (std::size_t slot = 0, count = list.members.size(); slot < count; ++slot) {
        if (Component* component = list.members[slot]) {
            Contain(component, list.name, [&] { (component->*list.hook)(); });
        }
    }
}

void Hooks::List(Component& component) {
    for (std::size_t hook = 0; hook < lists.size(); ++hook) {
        if (component.overrides[hook]) {
            component.hookSlots[hook] = static_cast<int>(lists[hook].members.size());
            lists[hook].members.push_back(&component);
        }
    }
}

void Hooks::CloseGaps(std::size_t hook) {
    HookList& list = lists[hook];
    if (!std::exchange(list.hasGaps, false)) {
        return;
    }
    std::erase(list.members, nullptr);
    // From A, null, C the last moves from slot 2 to 1; with the old number, Leave would clear the
    // wrong place.
    for (std::size_t slot = 0; slot < list.members.size(); ++slot) {
        list.members[slot]->hookSlots[hook] = static_cast<int>(slot);
    }
}
