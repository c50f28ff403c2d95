/*
 * Remembers the root last entered under each screen name. Entries are never removed; Find instead
 * treats a null or doomed root as absent, and Hide and Close go through it.
 */
#include "ui/menu/root/OpenScreens.h"

#include <map>
#include <string>

std::string Screens::PathOf(Name name) {
    return std::string("Scenes/").append(name);
}

namespace {
// The transparent comparison lets Find search by string_view without building a string.
std::map<std::string, Ref<Node>, std::less<>> roots;
}

void OpenScreens::Enter(Screens::Name name, const Ref<Node>& root) {
    roots.insert_or_assign(std::string(name), root);
}

Ref<Node> OpenScreens::Find(Screens::Name name) {
    const auto found = roots.find(name);
    if (found == roots.end() || !found->second || found->second->IsDoomed()) {
        return nullptr;
    }
    return found->second;
}

void OpenScreens::Hide(Screens::Name name) {
    if (const Ref<Node> root = Find(name)) {
        root->SetActive(false);
    }
}

void OpenScreens::Close(Screens::Name name) {
    if (const Ref<Node> root = Find(name)) {
        root->Destroy();
    }
}
