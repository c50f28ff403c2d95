#include "server/world/NameList.h"

#include <cstring>

namespace Server {
namespace {

constexpr char Separator = '\0';

/// Where `part` first stands in `text` from `from` on. The C library's search skips ahead by machine words, where a
/// loop by bytes would look at each of the few hundred kilobytes.
std::size_t FindFrom(std::string_view text, std::string_view part, std::size_t from) {
    const void* found = memmem(text.data() + from, text.size() - from, part.data(), part.size());
    return found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
                            : std::string_view::npos;
}

} // namespace

void NameList::Follow(Accounts& accounts) {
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
    slots[index].Of.Score = player->score();
    if (NameIn(slots[index]) != player->name()) {
        const std::string_view name = player->name();
        Rewrite(index, &name);
    }
}

std::vector<NameList::Holder> NameList::Holding(std::string_view part) const {
    std::vector<Holder> found;
    if (part.empty()) {
        for (const Slot& slot : slots) {
            found.push_back(slot.Of);
        }
        return found;
    }
    std::size_t slot = 0;
    for (std::size_t at = FindFrom(text, part, 0); at != std::string_view::npos;) {
        while (slots[slot].End() < at) {
            ++slot;
        }
        const Slot& holder = slots[slot];
        // A part that holds the separator can still run from one name into the next.
        if (at >= holder.Begin && at + part.size() <= holder.End()) {
            found.push_back(holder.Of);
            at = FindFrom(text, part, holder.End() + 1);
        } else {
            at = FindFrom(text, part, at + 1);
        }
    }
    return found;
}

void NameList::Append(const Holder& holder, std::string_view name) {
    slotOf.emplace(holder.Id, slots.size());
    slots.push_back({.Of = holder, .Begin = text.size(), .Length = name.size()});
    text.append(name);
    text.push_back(Separator);
}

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
        written.push_back(Separator);
    }
    if (name == nullptr) {
        slotOf.erase(slots[changed].Of.Id);
        for (std::size_t index = changed; index < rewritten.size(); ++index) {
            slotOf[rewritten[index].Of.Id] = index;
        }
    }
    text = std::move(written);
    slots = std::move(rewritten);
}

} // namespace Server
