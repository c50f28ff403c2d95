#pragma once

#include <string>
#include <string_view>

/// Declares, for as long as it lives, that errors containing a text will be logged. Any other logged error fails the
/// test, and so does an expected error that never comes.
///
///     const ExpectedError expected("broken.xml");
class ExpectedError {
public:
    explicit ExpectedError(std::string fragment);
    ~ExpectedError();
    ExpectedError(const ExpectedError&) = delete;
    ExpectedError& operator=(const ExpectedError&) = delete;

    /// How many errors have matched so far.
    int Count() const;

    /// Counts a logged error towards what is expected, or fails the running test. Any thread may call it.
    static void Report(std::string_view message);

private:
    std::string fragment;
    mutable int count = 0;
};
