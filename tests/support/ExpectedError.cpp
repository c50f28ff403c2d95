/*
 * Checks logged errors against the expectations now alive, which enter one shared list when made
 * and leave it when destroyed, under one mutex.
 */
#include "tests/support/ExpectedError.h"

#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace {

std::mutex mutex;
std::vector<const ExpectedError*> expectations;

} // namespace

ExpectedError::ExpectedError(std::string fragment) : fragment(std::move(fragment)) {
    const std::scoped_lock lock(mutex);
    expectations.push_back(this);
}

ExpectedError::~ExpectedError() {
    const std::scoped_lock lock(mutex);
    // Leaving the list under the lock comes first, so that Report no longer reaches this object on
    // another thread.
    std::erase(expectations, this);
    if (count == 0) {
        ADD_FAILURE() << "No logged error contained: " << fragment;
    }
}

int ExpectedError::Count() const {
    const std::scoped_lock lock(mutex);
    return count;
}

void ExpectedError::Report(std::string_view message) {
    const std::scoped_lock lock(mutex);
    bool isExpected = false;
    for (const ExpectedError* expectation : expectations) {
        // One message counts for each expectation whose text it contains, and an empty fragment is
        // found in all messages.
        if (message.find(expectation->fragment) != std::string_view::npos) {
            ++expectation->count;
            isExpected = true;
        }
    }
    if (!isExpected) {
        ADD_FAILURE() << "Unexpected logged error: " << message;
    }
}
