#pragma once

#include "ui/common/LoadingUI.h"

/// Keeps a loading overlay up for as long as it lives, so that the overlay lifts also when its task is stopped.
class LoadingGuard {
public:
    explicit LoadingGuard(Ref<LoadingUI> overlay = LoadingUI::Find());
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;
    ~LoadingGuard() { Release(); }

    /// Lets go before the end of the scope.
    void Release();

private:
    Ref<LoadingUI> held;
};
