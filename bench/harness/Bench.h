#pragma once

#include <functional>
#include <optional>
#include <string>

/// One line of `make bench`.
struct Figure {
    std::string Name;
    double Value = 0;
    /// "s" is printed in whichever of s, ms, us and ns suits. Anything else is printed as it stands.
    std::string Unit = "s";
    /// The most that the value may be; or, for a rate, the least.
    std::optional<double> AtMost;
    std::optional<double> AtLeast;
    /// A plainer way of doing the same, measured in the same run and unit. It shows how fast the machine is today.
    std::string BaselineName;
    double Baseline = 0;
};

/// Measures and prints figures. Each bench/<Name>.cpp is a program whose `main` ends with `return Bench::Result();`.
class Bench {
public:
    /// The median time of one call, after a call to warm up. Short calls are timed in batches.
    static double SecondsPer(const std::function<void()>& work);

    /// The time of a single call, for what is cold only once.
    static double SecondsOnce(const std::function<void()>& work);

    static void Report(const Figure& figure);

    /// Keeps the compiler from dropping the work that made a value.
    template <class T>
    static void Keep(const T& value) {
        asm volatile("" : : "r"(&value) : "memory");
    }

    /// The exit code: failure if an optimised build missed a target.
    static int Result();
};
