/*
 * Reuses template instances through stacks keyed by node name. GetObj opens the stack for a name
 * and RecycleObj fills only stacks already open, so an object must still bear its template's name
 * when it comes back.
 */
#include "assets/SceneObjectPool.h"

#include "engine/scene/Scenes.h"

SceneObjectPool& SceneObjectPool::GetInstance() {
    static SceneObjectPool instance;
    return instance;
}

SceneObjectPool::SceneObjectPool() {
    Scenes::Changed.Join(this, [this](const std::string&, const std::string&) { ClearAll(); });
}

Ref<Node> SceneObjectPool::GetObj(const Ref<Node>& source, bool needWaitInit) {
    std::vector<Ref<Node>>& stack = pool[source->Name()];
    while (!stack.empty()) {
        const Ref<Node> obj = stack.back();
        stack.pop_back();
        // A waiting object may have been destroyed with the node that it was left under.
        if (obj && !obj->IsDoomed()) {
            obj->SetActive(!needWaitInit);
            return obj;
        }
    }
    return source->Instantiate();
}

void SceneObjectPool::RecycleObj(const Ref<Node>& obj) {
    obj->SetActive(false);
    const auto found = pool.find(obj->Name());
    // An object already waiting is not added again, or two callers would be handed the same one.
    if (found == pool.end() || std::ranges::find(found->second, obj) != found->second.end()) {
        return;
    }
    // With 50 waiting one more still goes in; with 51 the next is destroyed.
    if (found->second.size() > MaxNum) {
        obj->Destroy();
    } else {
        found->second.push_back(obj);
    }
}

void SceneObjectPool::ClearAll() {
    // The names stay, so objects given back later are still kept.
    for (auto& [name, stack] : pool) {
        stack.clear();
    }
}
