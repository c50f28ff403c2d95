#pragma once

#include <array>
#include <cstddef>

namespace Server {

/// How the server counts its open files.
enum class FileCount {
    /// By the number that the kernel gives, from Linux 6.2 on; before it, by finding the free descriptors.
    AsTheKernelAllows,
    /// As on kernels before 6.2, which give no number, whatever the kernel: so the tests and the bench take that path
    /// too.
    AsOnOlderKernels,
};

/// Keeps some of the process's open files free for what the server must always be able to do: take a new link and
/// look at it, write its store and read its packs. A link that comes when they run short makes room (Network).
class FileReserve {
public:
    /// Descriptors that the server holds open only to give them up when none is left, so that it can still take a new
    /// link and close another for it.
    static constexpr size_t Spares = 4;

    /// A sixteenth of the process's open-file limit, and never fewer than this.
    static constexpr size_t LeastKeptFree = 32;

    /// The descriptors that a link takes at most: its own, and its client's where a test holds both ends.
    static constexpr size_t DescriptorsALink = 2;

    /// The files kept free under a limit of so many.
    static size_t KeptFreeUnder(size_t limit);

    FileReserve();
    ~FileReserve();
    FileReserve(const FileReserve&) = delete;
    FileReserve& operator=(const FileReserve&) = delete;

    /// Counts from now on in that way.
    void CountBy(FileCount counting);

    /// Whether a link just taken has left too few files free. Where the kernel gives the number of open files, they
    /// are counted at each call. Elsewhere the free descriptors are found one by one, as far as room for a reserve's
    /// worth of links beyond the reserve, and the links that a count finds room for are not counted again: at
    /// `DescriptorsALink` each, they cannot bring the free files to the reserve. Files that the process opens beside
    /// its links are not bounded by that.
    bool IsShort();
    /// What the last `IsShort` found, without counting again.
    bool WasShort() const { return wasShort; }

    /// Gives up the spares, as a link must be taken though no file is left, and ends what the last count found room
    /// for: every link is short until the spares are taken again, and then each is counted afresh. Returns false if
    /// none was held.
    bool Release();

    /// Takes the spares again, as far as files have come free.
    void Retake();

    /// The files that the process may open, as high as a server could use where it has no limit.
    static size_t OpenFileLimit();

    /// The descriptors that the process may still open under its limit, all of them, found as the count in use finds
    /// them, where `IsShort` stops once it has found enough. None if they cannot be found.
    size_t CountFree() const;

private:
    bool LeavesTooFewFree();
    /// The free descriptors below the limit, looked for one by one until so many are found.
    size_t FindFree(size_t enough) const;

    bool countsByTheKernel = false;
    size_t limit = 0;
    size_t keptFree = 0;
    /// New links that the last count found room for, which are not counted.
    size_t uncounted = 0;
    std::array<int, Spares> spares{};
    bool isReleased = false;
    bool wasShort = false;
};

} // namespace Server
