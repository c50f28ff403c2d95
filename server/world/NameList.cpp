/*
 * Keeps the names of all followed accounts end to end in one text, with a slot for each that tells
 * where its name begins and how long it is. slotOf leads from an id to its index in slots, so the
 * three must change together, which Append and Rewrite see to.
 */
#include "server/world/NameList.h"

namespace Server {

void NameList::Follow(Accounts& accounts) {
    // The callback holds this, so the list must stay at its address for as long as accounts may
    // call it. A null account becomes a null player, which removes the entry.
    accounts.Watch([this](PlayerId id, const Account* account) { Set(id, account ? &account->player() : nullptr); });
}

void NameList::Set(PlayerId id, const Msg::Player* player) {
    const auto found = slotOf.find(id);
    if (found == slotOf.end()) {
        if (player != nullptr) {
            Append({.Id = id, .Score = player->score()}, player->name());
        }
        return;
    }
    const std::size_t index = found->second;
    if (player == nullptr) {
        Rewrite(index, nullptr);
        return;
    }
    // The score changes in place; the text is rebuilt only when the name differs.
    slots[index].Of.Score = player->score();
    if (NameIn(slots[index]) != player->name()) {
        const std::string_view name = player->name();
        Rewrite(index, &name);
    }
}

void NameList::ForEachHolding(std::string_view part, const std::function<void(const Holder&)>& each) const {
    // Name by name, which costs the same however many hold the part: one search over the whole text would be faster
    // where few hold it, and slower where most do, for it would start again past each.
    for (const Slot& slot : slots) {
        // An empty part is found in every name, so it yields all holders.
        if (NameIn(slot).find(part) != std::string_view::npos) {
            each(slot.Of);
        }
    }
}

void NameList::Append(const Holder& holder, std::string_view name) {
    // Both sizes are taken before anything grows: after "AnnaBob", a third name "Eve" gets index 2
    // and begins at 7.
    slotOf.emplace(holder.Id, slots.size());
    slots.push_back({.Of = holder, .Begin = text.size(), .Length = name.size()});
    text.append(name);
}

// Replaces one name, or drops its slot when name is null. Everything is copied, since a new length
// moves all later names: with "Bob" turned into "Robert" in "AnnaBobEve", "Eve" moves from 7 to
// 10.
void NameList::Rewrite(std::size_t changed, const std::string_view* name) {
    std::string written;
    written.reserve(text.size() + (name != nullptr ? name->size() : 0));
    std::vector<Slot> rewritten;
    rewritten.reserve(slots.size());
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (index == changed && name == nullptr) {
            continue;
        }
        const std::string_view kept = index == changed ? *name : NameIn(slots[index]);
        rewritten.push_back({.Of = slots[index].Of, .Begin = written.size(), .Length = kept.size()});
        written.append(kept);
    }
    if (name == nullptr) {
        // Must come before slots is replaced, as the id is read from the old one. Only entries
        // from the gap onwards have moved down by one.
        slotOf.erase(slots[changed].Of.Id);
        for (std::size_t index = changed; index < rewritten.size(); ++index) {
            slotOf[rewritten[index].Of.Id] = index;
        }
    }
    text = std::move(written);
    slots = std::move(rewritten);
}

} // namespace Server
