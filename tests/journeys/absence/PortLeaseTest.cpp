#include "tests/support/PortLease.h"

#include <gtest/gtest.h>

#include <set>

// A restarted server must find its ports free, and two tests on one machine must never share one.
TEST(PortLease, GivesEachTestPortsOfItsOwnBelowTheKernelsOutgoingRange) {
    std::set<int> taken;
    const PortLease first(4);
    const PortLease second(4);
    for (const PortLease* lease : {&first, &second}) {
        for (const int port : lease->Ports()) {
            EXPECT_LT(port, PortLease::OutgoingRangeStart());
            EXPECT_GT(port, 1024);
            taken.insert(port);
        }
    }
    EXPECT_EQ(taken.size(), 8U);
}
