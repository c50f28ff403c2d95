/*
 * Synthesises clips on a background thread as they are ordered. Orders go into a queue that one
 * worker empties from the front; it ends when nothing is left, and the next order starts another.
 * The mutex guards both the queue and `isWorking`. Clips are never removed from the map, so
 * pointers to them stay valid as long as the bank.
 */
#include "engine/audio/SoundBank.h"

#include "engine/audio/synth/Synth.h"
#include "engine/core/Log.h"

SoundBank::SoundBank(std::vector<SoundRecipe> recipes) {
    for (SoundRecipe& recipe : recipes) {
        const auto [entry, isNew] = clips.try_emplace(recipe.Id);
        if (!isNew) {
            Log::Error("there are two sounds named '{}'", recipe.Id);
        }
        // Of two recipes with the same name, the later one wins.
        entry->second.Recipe = std::move(recipe);
    }
}

SoundClip* SoundBank::Find(std::string_view id) {
    const auto found = clips.find(id);
    return found != clips.end() ? &found->second : nullptr;
}

void SoundBank::Order(SoundClip& clip) {
    if (clip.IsReady) {
        return;
    }
    const std::lock_guard lock(mutex);
    orders.push_front(&clip);
    StartWorker();
}

void SoundBank::OrderEffects() {
    const std::lock_guard lock(mutex);
    for (auto& [id, clip] : clips) {
        if (!clip.Recipe.Loop) {
            orders.push_back(&clip);
        }
    }
    StartWorker();
}

void SoundBank::Finish() {
    if (worker.joinable()) {
        worker.join();
    }
}

void SoundBank::Cancel() {
    {
        // The lock must be released before Finish, since the worker needs it in TakeOrder to find
        // the queue empty.
        const std::lock_guard lock(mutex);
        orders.clear();
    }
    Finish();
}

void SoundBank::StartWorker() {
    if (std::exchange(isWorking, true)) {
        return;
    }
    // Assigning joins the previous thread. That can't deadlock under the caller's lock, because
    // the old worker cleared `isWorking` in its last use of the mutex.
    worker = std::jthread([this] {
        while (SoundClip* clip = TakeOrder()) {
            // A clip can be queued more than once, for example by OrderEffects and then by Order.
            if (!clip->IsReady) {
                clip->Samples = Synthesise(clip->Recipe);
                // Set last, as this is what lets other threads read Samples.
                clip->IsReady = true;
            }
        }
    });
}

SoundClip* SoundBank::TakeOrder() {
    const std::lock_guard lock(mutex);
    // Decided under the same lock as the queue, so an order either reaches this worker or finds it
    // finished and starts a new one.
    isWorking = !orders.empty();
    if (!isWorking) {
        return nullptr;
    }
    SoundClip* clip = orders.front();
    orders.pop_front();
    return clip;
}
