/*
 * Files each record under a key computed from its name, and keeps the name and key beside it so
 * that the entry can be found again when the name changes or goes.
 */
#include "server/store/NameIndex.h"

namespace Server {

NameIndex::NameIndex(KeyOf keyOf) : keyOf(std::move(keyOf)) {}

void NameIndex::Set(std::int64_t id, std::string_view name) {
    const auto found = filed.find(id);
    if (found != filed.end() && found->second.Name == name) {
        return;
    }
    if (found != filed.end()) {
        // Uses the key stored at filing, so the old name need not be turned into a key again.
        Unfile(id, found->second.Key);
        filed.erase(found);
    }
    if (name.empty()) {
        return;
    }
    std::string key = keyOf(name);
    holders[key].insert(id);
    filed.emplace(id, Filed{std::string(name), std::move(key)});
}

bool NameIndex::IsTaken(std::string_view name, std::int64_t except) const {
    const auto found = holders.find(keyOf(name));
    if (found == holders.end()) {
        return false;
    }
    const std::set<std::int64_t>& ids = found->second;
    // `except` is discounted only if it holds the key: {4} without 4 is free, {4, 9} without 4 is
    // taken.
    return ids.size() > (ids.contains(except) ? 1u : 0u);
}

std::optional<std::int64_t> NameIndex::FirstHolder(std::string_view name) const {
    const auto found = holders.find(keyOf(name));
    if (found == holders.end()) {
        return std::nullopt;
    }
    // There is a first, since Unfile leaves no empty set behind.
    return *found->second.begin();
}

void NameIndex::Unfile(std::int64_t id, const std::string& key) {
    std::set<std::int64_t>& ids = holders.at(key);
    ids.erase(id);
    if (ids.empty()) {
        holders.erase(key);
    }
}

} // namespace Server
