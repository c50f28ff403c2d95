#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

/// What every hook of the menu has, whatever its signature: its name and whether a feature has filled it.
class AnyHook {
public:
    explicit AnyHook(std::string_view name);
    AnyHook(const AnyHook&) = delete;
    AnyHook& operator=(const AnyHook&) = delete;

    std::string_view Name() const { return name; }
    virtual bool IsFilled() const = 0;

    /// Every hook that the menu declares.
    static const std::vector<const AnyHook*>& All();
    /// Logs an error for each hook that no feature has filled, and tells how many there are.
    static int ReportUnfilled();

protected:
    ~AnyHook();
    /// Logs that the hook was called while no feature had filled it.
    void ReportCalledUnfilled() const;

private:
    std::string_view name;
};

/// A way from the menu into a feature's screen. The menu declares it and calls it; the feature fills it once, as the
/// interface is assembled, so that the menu includes nothing of the feature. Called while unfilled, it logs an error
/// and does nothing, giving an empty result.
template <class Signature>
class Hook;

template <class Result, class... Args>
class Hook<Result(Args...)> final : public AnyHook {
public:
    using Body = std::function<Result(Args...)>;

    explicit Hook(std::string_view name) : AnyHook(name) {}

    void Fill(Body filling) { body = std::move(filling); }
    bool IsFilled() const override { return static_cast<bool>(body); }

    Result operator()(Args... args) const {
        if (!body) {
            ReportCalledUnfilled();
            return Result();
        }
        return body(std::forward<Args>(args)...);
    }

private:
    Body body;
};
