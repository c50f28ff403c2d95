#pragma once

#include <array>
#include <cstddef>

namespace Server {

/// How the server counts its open files.
enum class FileCount {
    /// By the number that the kernel gives, from Linux 6.2 on; before it, as on older kernels.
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

    /// The files kept free under a limit of so many.
    static size_t KeptFreeUnder(size_t limit);

    FileReserve();
    ~FileReserve();
    FileReserve(const FileReserve&) = delete;
    FileReserve& operator=(const FileReserve&) = delete;

    /// Counts from now on in that way.
    void CountBy(FileCount counting);

    /// Whether a link just taken has left too few files free. The open files are counted at each call: by the number
    /// that the kernel gives, or by a listing where it gives none.
    bool IsShort();
    /// What the last `IsShort` found, without counting again.
    bool WasShort() const { return wasShort; }

    /// Gives up the spares, as a link must be taken though no file is left. Returns false if none was held.
    bool Release();

    /// Takes the spares again, as far as files have come free.
    void Retake();

    /// The files that the process may open, as high as a server could use where it has no limit.
    static size_t OpenFileLimit();

    /// The files that the process holds open, the other ends of its own links among them where a test holds them. The
    /// most there can be if they cannot be counted.
    size_t CountOpen() const;

private:
    bool LeavesTooFewFree();
    size_t ListOpen() const;

    bool countsByTheKernel = false;
    size_t limit = 0;
    size_t keptFree = 0;
    std::array<int, Spares> spares{};
    bool isReleased = false;
    bool wasShort = false;
};

} // namespace Server
