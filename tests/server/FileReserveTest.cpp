// The files that the server keeps free: its count of the process's open files, and the moment it finds them short.

#include "server/links/FileReserve.h"
#include "tests/server/FileLimit.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

/// The process's open descriptors, as a listing of its own finds them.
size_t ListedOpen() {
    DIR* folder = opendir("/proc/self/fd");
    if (folder == nullptr) {
        throw std::runtime_error("cannot list the open descriptors");
    }
    const int own = dirfd(folder);
    size_t count = 0;
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && std::stoi(name) != own) {
            ++count;
        }
    }
    closedir(folder);
    return count;
}

/// Descriptors of several kinds, opened a few at a time as a link, its client's end and the store's files would be.
class Opened {
public:
    ~Opened() {
        while (!descriptors.empty()) {
            CloseLast();
        }
    }

    /// Opens one, two or three descriptors by the step's number.
    void OpenStep(int step) {
        int ends[2] = {-1, -1};
        switch (step % 3) {
        case 0:
            Keep(open("/dev/null", O_RDONLY | O_CLOEXEC));
            break;
        case 1:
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

TEST(FileReserve, CountsTheProcesssOpenFilesAsTheyAreOpenedAndClosed) {
    constexpr int Steps = 60;
    const Server::FileReserve reserve;
    Opened opened;
    for (int step = 0; step < Steps; ++step) {
        opened.OpenStep(step);
        ASSERT_EQ(reserve.CountOpen(), ListedOpen()) << "with " << opened.Count() << " opened";
    }
    while (opened.Count() > 0) {
        opened.CloseLast();
        ASSERT_EQ(reserve.CountOpen(), ListedOpen()) << "with " << opened.Count() << " opened";
    }
}

TEST(FileReserve, IsShortExactlyWhileTheFreeFilesAreAtTheReserveOrBelow) {
    // A sixteenth of it is above the least kept free, so the share decides.
    constexpr size_t Limit = 640;
    constexpr size_t KeptFree = Limit / 16;
    static_assert(KeptFree > Server::FileReserve::LeastKeptFree);
    constexpr size_t Beyond = 5;
    ASSERT_LT(ListedOpen(), Limit - KeptFree - Server::FileReserve::Spares) << "the test holds too many files";

    const FileLimit lowered(Limit);
    Server::FileReserve reserve;
    Opened opened;
    const auto isShortAsListed = [&]() -> testing::AssertionResult {
        const size_t free = Limit - ListedOpen();
        if (reserve.IsShort() == (free <= KeptFree)) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "wrong at " << free << " free, " << opened.Count() << " opened";
    };
    // On past the line by a few, and back.
    for (int step = 0; Limit - ListedOpen() > KeptFree - Beyond; ++step) {
        opened.OpenStep(step);
        ASSERT_TRUE(isShortAsListed());
    }
    while (opened.Count() > 0) {
        opened.CloseLast();
        ASSERT_TRUE(isShortAsListed());
    }
}

} // namespace
