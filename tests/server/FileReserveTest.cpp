// The files that the server keeps free: its count of the process's free files, and the moment it finds them short.

#include "server/links/FileReserve.h"
#include "tests/server/FileLimit.h"

#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

/// Descriptors of several kinds, opened a few at a time as a link, its client's end and the store's files would be.
class Opened {
public:
    ~Opened() {
        while (!descriptors.empty()) {
            CloseLast();
        }
    }

    /// Opens one descriptor, a pair, or one beside a pair.
    void Open(int count) {
        int ends[2] = {-1, -1};
        switch (count) {
        case 1:
            Keep(open("/dev/null", O_RDONLY | O_CLOEXEC));
            break;
        case 2:
            KeepPair(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), ends);
            break;
        default:
            Keep(open("/dev/null", O_RDONLY | O_CLOEXEC));
            KeepPair(pipe2(ends, O_CLOEXEC), ends);
            break;
        }
    }

    void CloseLast() {
        close(descriptors.back());
        descriptors.pop_back();
    }

    size_t Count() const { return descriptors.size(); }

private:
    void Keep(int descriptor) {
        if (descriptor < 0) {
            throw std::runtime_error("cannot open a descriptor");
        }
        descriptors.push_back(descriptor);
    }

    void KeepPair(int result, const int (&ends)[2]) {
        if (result != 0) {
            throw std::runtime_error("cannot open a pair of descriptors");
        }
        Keep(ends[0]);
        Keep(ends[1]);
    }

    std::vector<int> descriptors;
};

TEST(FileReserve, KeepsASixteenthOfTheLimitFreeAndNeverFewerThanThirtyTwo) {
    const std::vector<std::pair<size_t, size_t>> keptUnder{{64, 32}, {512, 32}, {528, 33}, {640, 40}, {8192, 512}};
    for (const auto& [limit, kept] : keptUnder) {
        EXPECT_EQ(Server::FileReserve::KeptFreeUnder(limit), kept) << "under " << limit;
    }
}

// A sixteenth of it is above the least kept free, so the share decides.
constexpr size_t Limit = 640;
constexpr size_t KeptFree = Limit / 16;

struct Counting {
    const char* Name;
    Server::FileCount Count;
    /// Descriptors opened one at a time before the steps, which set where the steps meet the line.
    int LeadIn;
    /// Descriptors opened together before the reserve is asked again. Links that come one at a time take two at most:
    /// where the kernel gives no count, the links that a count found room for are not counted again.
    int AStep;
};

void PrintTo(const Counting& counting, std::ostream* out) {
    *out << counting.Name;
}

class FileCounts : public testing::TestWithParam<Counting> {
protected:
    FileCounts() { reserve.CountBy(GetParam().Count); }

    /// Three at a step only where the kernel counts them at every call.
    int DescriptorsAStep() const {
        const bool countsEach = GetParam().Count == Server::FileCount::AsTheKernelAllows && KernelGivesTheOpenCount();
        return countsEach ? GetParam().AStep : std::min(GetParam().AStep, 2);
    }

    const FileLimit lowered{Limit};
    Server::FileReserve reserve;
    Opened opened;
};

TEST_P(FileCounts, FindTheFreeFilesAsTheyAreOpenedAndClosed) {
    constexpr int Steps = 60;
    for (int step = 0; step < Steps; ++step) {
        opened.Open(step % 3 + 1);
        ASSERT_EQ(reserve.CountFree(), Limit - ListedOpenFiles()) << "with " << opened.Count() << " opened";
    }
    while (opened.Count() > 0) {
        opened.CloseLast();
        ASSERT_EQ(reserve.CountFree(), Limit - ListedOpenFiles()) << "with " << opened.Count() << " opened";
    }
}

TEST_P(FileCounts, AreShortExactlyWhileTheFreeFilesAreAtTheReserveOrBelow) {
    constexpr size_t Beyond = 5;
    static_assert(KeptFree > Server::FileReserve::LeastKeptFree);
    ASSERT_LT(ListedOpenFiles(), Limit - KeptFree - Server::FileReserve::Spares) << "the test holds too many files";
    const auto isShortAsListed = [&]() -> testing::AssertionResult {
        const size_t free = Limit - ListedOpenFiles();
        if (reserve.IsShort() == (free <= KeptFree)) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "wrong at " << free << " free, " << opened.Count() << " opened";
    };
    for (int single = 0; single < GetParam().LeadIn; ++single) {
        opened.Open(1);
        ASSERT_TRUE(isShortAsListed());
    }
    // On past the line by a few, and back.
    while (Limit - ListedOpenFiles() > KeptFree - Beyond) {
        opened.Open(DescriptorsAStep());
        ASSERT_TRUE(isShortAsListed());
    }
    while (opened.Count() > 0) {
        opened.CloseLast();
        ASSERT_TRUE(isShortAsListed());
    }
}

TEST_P(FileCounts, AreCountedAgainAtTheNextLinkOnceTheSparesHaveBeenGivenUp) {
    ASSERT_FALSE(reserve.IsShort());
    // Files that the process opens beside its links, which no count foresaw, bring the free files to the reserve.
    while (Limit - ListedOpenFiles() > KeptFree) {
        opened.Open(1);
    }
    ASSERT_TRUE(reserve.Release());
    EXPECT_TRUE(reserve.IsShort());
    reserve.Retake();
    EXPECT_TRUE(reserve.IsShort()) << "the spares taken again, at " << Limit - ListedOpenFiles() << " free";
}

// Pairs from either side of an odd count, so that a count that finds files to spare meets the line on either footing.
INSTANTIATE_TEST_SUITE_P(, FileCounts,
                         testing::Values(Counting{"AsTheKernelAllows", Server::FileCount::AsTheKernelAllows, 0, 3},
                                         Counting{"AsOnOlderKernelsInPairs", Server::FileCount::AsOnOlderKernels, 0, 2},
                                         Counting{"AsOnOlderKernelsInPairsAfterOne",
                                                  Server::FileCount::AsOnOlderKernels, 1, 2}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
