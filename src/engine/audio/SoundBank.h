#pragma once

#include "engine/audio/synth/Recipe.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

/// A named sound: its recipe, and its samples once they have been made.
struct SoundClip {
    SoundRecipe Recipe;
    /// Read only after `IsReady` has been seen.
    std::vector<int16_t> Samples;
    std::atomic<bool> IsReady = false;
};

/// The named sounds. Each is synthesised at most once and off the main thread, so that no frame waits for a sound.
class SoundBank {
public:
    explicit SoundBank(std::vector<SoundRecipe> recipes);

    /// Null for an unknown name.
    SoundClip* Find(std::string_view id);

    /// Has the clip synthesised ahead of all others.
    void Order(SoundClip& clip);

    /// Has all short sounds synthesised. Loops are large, and wait until they are wanted.
    void OrderEffects();

    /// Waits until everything that was ordered is ready.
    void Finish();

    /// Drops the orders, and waits for the clip in hand.
    void Cancel();

private:
    void StartWorker();
    SoundClip* TakeOrder();

    std::map<std::string, SoundClip, std::less<>> clips;
    std::mutex mutex;
    std::deque<SoundClip*> orders;
    bool isWorking = false;
    std::jthread worker;
};
