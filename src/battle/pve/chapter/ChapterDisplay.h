#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

/// How a run has ended.
enum class ChapterEnd { Over = 1, NewBest, Cleared };

/// What a chapter needs of its screen, which holds the run's clock. Each dialog hands the run back to `PVPMgrPve`.
/// The screen sets `Ins` before the scene starts.
class ChapterDisplay {
public:
    static inline Ref<ChapterDisplay> Ins;

    virtual ~ChapterDisplay() = default;

    /// A level has been built in place of one with those enemies. The clock stands still while it fades in.
    virtual void ShowLevel(const std::vector<int64_t>& formerEnemies) = 0;
    virtual bool IsTimeOut() const = 0;
    /// The whole seconds that are left.
    virtual int GetDur() const = 0;

    virtual void ShowWait(bool isWaiting) = 0;
    virtual void ShowChooseBuff() = 0;
    virtual void ShowRecoverUI() = 0;
    virtual void ShowSuccessUI() = 0;
    virtual void ShowRebirthUI() = 0;
    virtual void ShowOverUI(ChapterEnd end) = 0;
};
